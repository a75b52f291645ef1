// The catalogues as built: complete, their access keys and fields kept, and
// the Japanese one the design's texts exactly.
#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "po/built_in_catalogues.h"
#include "resources/texts.h"

namespace movra::language {
namespace {

Catalogue Load(const std::string& name) { return BuiltInCatalogueFor({name}); }

// The "{field}" names in a text.
std::multiset<std::string> Fields(std::string_view text) {
    std::multiset<std::string> fields;
    for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
        const std::size_t close = text.find('}', open);
        if (close != std::string_view::npos) fields.emplace(text.substr(open + 1, close - open - 1));
    }
    return fields;
}

// The letter after the one "&"; 0 when there is none or more than one.
char AccessKey(std::string_view text) {
    const std::size_t at = text.find('&');
    if (at == std::string_view::npos || at + 1 >= text.size() || text.find('&', at + 1) != std::string_view::npos)
        return 0;
    const char key = text[at + 1];
    return key >= 'a' && key <= 'z' ? char(key - 'a' + 'A') : key;
}

TEST(Catalogues, EveryLanguageHasEveryTextWithTheEnglishFields) {
    const Catalogue english = Load("en");
    ASSERT_GT(english.Size(), 50u);
    for (const BuiltInCatalogue& built : BuiltInCatalogues()) {
        const Catalogue catalogue = Load(built.name);
        ASSERT_EQ(catalogue.Name(), built.name);
        EXPECT_EQ(catalogue.Size(), english.Size()) << built.name;
        for (const auto& [key, text] : english.Texts())
            EXPECT_EQ(Fields(catalogue.Text(key.c_str(), "")), Fields(text)) << built.name << ' ' << key;
    }
}

TEST(Catalogues, AccessKeysAreOneAnItemAndUniqueInTheirMenu) {
    const std::vector<std::vector<const char*>> menus = {
        {"MnuHelp", "MnuVersion", "MnuEnd"},
        {"MnuHelp", "MnuVersion", "MnuQuit"},
        {"SaverDrops", "SaverZoom"},
        {"PageSave", "PageLink", "PageShare", "PageOpen", "PageGif", "PageFullScreen", "PageRain"},
    };
    for (const BuiltInCatalogue& built : BuiltInCatalogues()) {
        const Catalogue catalogue = Load(built.name);
        for (const auto& menu : menus) {
            std::set<char> keys;
            for (const char* item : menu) {
                const char key = AccessKey(catalogue.Text(item, ""));
                EXPECT_NE(key, 0) << built.name << ' ' << item;
                EXPECT_TRUE(keys.insert(key).second) << built.name << ' ' << item << " repeats " << key;
            }
        }
    }
}

TEST(Catalogues, HalfWidthKatakanaIsJapaneseOnly) {
    for (const BuiltInCatalogue& built : BuiltInCatalogues()) {
        if (std::string_view(built.name) == "ja") continue;
        const Catalogue catalogue = Load(built.name);
        // U+FF61 to U+FF9F are EF BD A1..BF and EF BE 80..9F in UTF-8.
        for (const auto& [key, text] : catalogue.Texts())
            for (std::size_t at = text.find("\xef\xbd"); at != std::string::npos; at = text.find("\xef\xbd", at + 1))
                EXPECT_LT(static_cast<unsigned char>(text[at + 2]), 0xa1) << built.name << ' ' << key;
        for (const auto& [key, text] : catalogue.Texts()) EXPECT_EQ(text.find("\xef\xbe"), std::string::npos) << key;
    }
}

TEST(Catalogues, JapaneseIsTheDesignsTextsExactly) {
    const Catalogue japanese = Load("ja_JP.UTF-8");
    ASSERT_EQ(japanese.Name(), "ja");
    const auto text = [&](const char* key) { return std::string(japanese.Text(key, "")); };
    EXPECT_EQ(text("MnuFile"), texts::MnuFile);
    EXPECT_EQ(text("MnuHelp"), texts::MnuHelp);
    EXPECT_EQ(text("MnuVersion"), texts::MnuVersion);
    EXPECT_EQ(text("MnuEnd"), texts::MnuEnd);
    EXPECT_EQ(text("MnuQuit"), texts::MnuEnd);
    EXPECT_EQ(Filled(text("AboutCaption"), {{"product", texts::ProductName}}), texts::AboutCaption);
    EXPECT_EQ(Filled(text("Label2"), {{"maker", texts::Maker}, {"designer", texts::Designer}}), texts::Label2);
    EXPECT_EQ(text("Label3"), texts::Label3);
    EXPECT_EQ(Filled(text("Label4"), {{"email", texts::Email}}), texts::Label4);
    EXPECT_EQ(Filled(text("Label5"), {{"board", texts::Board}}), texts::Label5);
    EXPECT_EQ(text("Command1"), texts::Command1);
    EXPECT_EQ(text("SaverSettings"), texts::SaverSettings);
    EXPECT_EQ(text("SaverFit"), texts::SaverFit);
    EXPECT_EQ(text("SaverTimes"), texts::SaverTimes);
}

TEST(Catalogues, NoneForTheCLocaleOrALanguageWithout) {
    EXPECT_EQ(BuiltInCatalogueFor({"C"}).Size(), 0u);
    EXPECT_EQ(BuiltInCatalogueFor({"nl-NL", "zh-TW"}).Size(), 0u);
    EXPECT_STREQ(BuiltInCatalogueFor({}).Text("MnuHelp", texts::MnuHelp), texts::MnuHelp);
    EXPECT_STREQ(BuiltInCatalogueFor({"de-AT"}).Text("MnuHelp", texts::MnuHelp), "Movra-&Hilfe");
}

TEST(Catalogue, RefusesBytesThatAreNoCatalogue) {
    EXPECT_FALSE(Catalogue::FromMo("xx", ""));
    EXPECT_FALSE(Catalogue::FromMo("xx", std::string(28, '\0')));
    // A catalogue cut short: its tables point past the end.
    const std::string_view german = BuiltInCatalogues().front().bytes;
    EXPECT_FALSE(Catalogue::FromMo("de", german.substr(0, german.size() / 2)));
}

TEST(Catalogue, NamesAFilesVersionInItsLanguageOutsideTheDesigns) {
    EXPECT_EQ(BuiltInCatalogueFor({"de"}).Localized("/usr/lib/movra/Movra.hlp"), "/usr/lib/movra/Movra.de.hlp");
    EXPECT_EQ(BuiltInCatalogueFor({"zh-CN"}).Localized("C:\\a.b\\Movra"), "C:\\a.b\\Movra.zh_CN");
    EXPECT_EQ(BuiltInCatalogueFor({"ja"}).Localized("/usr/lib/movra/Movra.hlp"), "/usr/lib/movra/Movra.hlp");
    EXPECT_EQ(Catalogue().Localized("Movra.hlp"), "Movra.hlp");
}

TEST(Filled, ReplacesKnownFieldsAndKeepsOtherBraces) {
    EXPECT_EQ(Filled("{a} and {b} {c}", {{"a", "1"}, {"b", "{a}"}}), "1 and {a} {c}");
}

}  // namespace
}  // namespace movra::language
