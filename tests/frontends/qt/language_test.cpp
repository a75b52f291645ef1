// The window in a translation: chosen by --lang or by the locale, its menu as
// a screen reader names it, its about box fitting every text, its own help.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "core/language/language_choice.h"
#include "frontends/qt/help_viewer.h"
#include "po/built_in_catalogues.h"
#include "tests/frontends/qt/program_fixture.h"

namespace movra {
namespace {

// The locale's variables as set here, and as they were once it goes.
class Locale {
public:
    explicit Locale(const char* lang) {
        for (const char* name : Names) saved_.push_back(qgetenv(name)), set_.push_back(qEnvironmentVariableIsSet(name));
        for (const char* name : Names) qunsetenv(name);
        qputenv("LANG", lang);
    }
    ~Locale() {
        for (std::size_t i = 0; i < std::size(Names); ++i)
            set_[i] ? qputenv(Names[i], saved_[i]) : qunsetenv(Names[i]);
    }

private:
    static constexpr const char* Names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<QByteArray> saved_;
    std::vector<bool> set_;
};

class LanguageTest : public ProgramTest {
protected:
    void SetUp() override {}

    void Start(language::Catalogue texts) {
        runtime.SetTexts(std::move(texts));
        ProgramTest::SetUp();
    }

    // What a screen reader hears of the popup menu's items.
    QStringList MenuNames() {
        QStringList names;
        QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(form->MnuFile);
        for (int i = 0; menu && i < menu->childCount(); ++i) names << menu->child(i)->text(QAccessible::Name);
        return names;
    }
};

TEST_F(LanguageTest, TheMenuIsGermanWithLangDeOrAGermanLocale) {
    language::Catalogue byOption, byLocale;
    {
        const Locale c("C");
        byOption = language::CatalogueFromEnvironment(language::LangArgument({"--zoom", "2", "--lang", "de"}));
    }
    {
        const Locale german("de_DE.UTF-8");
        byLocale = language::CatalogueFromEnvironment("");
    }
    for (language::Catalogue* texts : {&byOption, &byLocale}) {
        Start(*texts);
        EXPECT_EQ(MenuNames(), (QStringList{"Movra-Hilfe", "Info über Movra", "", "Beenden"}));
        EXPECT_EQ(form->MnuHelp->text(), "Movra-&Hilfe");
        EXPECT_EQ(QAccessible::queryAccessibleInterface(form->Picture1)->text(QAccessible::Name), "Movra-Teich");
        TearDown();
    }
}

TEST_F(LanguageTest, WithoutALanguageTheMenuIsTheDesigns) {
    const Locale c("C");
    Start(language::CatalogueFromEnvironment(""));
    EXPECT_EQ(MenuNames(), (QStringList{"Movraﾍﾙﾌﾟ(H)", "ﾊﾞｰｼﾞｮﾝ情報(A)", "", "終了(X)"}));
}

TEST_F(LanguageTest, EveryTranslationsAboutBoxShowsItsTextsWhole) {
    for (const language::BuiltInCatalogue& built : language::BuiltInCatalogues()) {
        Start(language::BuiltInCatalogueFor({built.name}));
        form->MnuVersion->trigger();
        const auto boxes = Visible<qt::AboutWindow>();
        ASSERT_EQ(boxes.size(), 1u) << built.name;
        qt::AboutWindow* box = boxes[0];
        EXPECT_GE(box->width(), 331) << built.name;
        for (QLabel* label : {box->Label1, box->Label2, box->Label3, box->Label4, box->Label5}) {
            const QFontMetrics metrics = label->fontMetrics();
            EXPECT_LE(metrics.horizontalAdvance(label->text()), label->width()) << built.name << label->text().toStdString();
            EXPECT_TRUE(box->rect().contains(label->geometry())) << built.name << label->text().toStdString();
        }
        EXPECT_TRUE(box->rect().contains(box->Command1->geometry())) << built.name;
        EXPECT_LE(box->Command1->fontMetrics().horizontalAdvance(box->Command1->text()), box->Command1->width());
        box->close();
        TearDown();
    }
}

TEST_F(LanguageTest, TheHelpIsTheLanguagesOwn) {
    Start(language::BuiltInCatalogueFor({"fr-CA"}));
    form->MnuHelp->trigger();
    const auto viewers = Visible<qt::HelpViewer>();
    ASSERT_EQ(viewers.size(), 1u);
    EXPECT_EQ(viewers[0]->windowTitle(), "Aide de Movra");
}

}  // namespace
}  // namespace movra
