// Apart from the design, so that a program that shows only the original
// texts links no catalogue.
#include "core/language/filled.h"
#include "forms/frm_version.h"
#include "resources/texts.h"

namespace movra::forms {

FrmVersionTexts FrmVersionIn(const language::Catalogue& texts) {
    using language::Filled;
    return {
        .caption = Filled(texts.Text("AboutCaption", texts::AboutCaption), {{"product", texts::ProductName}}),
        .Label2 = Filled(texts.Text("Label2", texts::Label2), {{"maker", texts::Maker}, {"designer", texts::Designer}}),
        .Label3 = texts.Text("Label3", texts::Label3),
        .Label4 = Filled(texts.Text("Label4", texts::Label4), {{"email", texts::Email}}),
        .Label5 = Filled(texts.Text("Label5", texts::Label5), {{"board", texts::Board}}),
        .Command1 = texts.Text("Command1", texts::Command1),
        .designFonts = texts.Original(),
    };
}

}  // namespace movra::forms
