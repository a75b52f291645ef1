#include "core/language/language_choice.h"

#include <gtest/gtest.h>

namespace movra::language {
namespace {

const std::vector<std::string> Catalogues = {"de", "en", "es", "fr", "ja", "pt_BR", "zh_CN"};

TEST(ChooseLanguage, TakesTheFirstPreferenceWithACatalogue) {
    const struct {
        std::vector<std::string> preferences;
        std::string chosen;
    } table[] = {
        {{}, ""},
        {{"C"}, ""},
        {{"POSIX"}, ""},
        {{"C.UTF-8"}, ""},
        {{"C", "de"}, ""},
        {{"de"}, "de"},
        {{"de-AT"}, "de"},
        {{"de_CH.UTF-8@euro"}, "de"},
        {{"DE-de"}, "de"},
        {{"fr-CA", "de"}, "fr"},
        {{"pt"}, "pt_BR"},
        {{"pt-PT"}, "pt_BR"},
        {{"pt_BR.UTF-8"}, "pt_BR"},
        {{"zh"}, "zh_CN"},
        {{"zh-CN"}, "zh_CN"},
        {{"zh-SG"}, "zh_CN"},
        {{"zh-Hans"}, "zh_CN"},
        {{"zh-Hans-HK"}, "zh_CN"},
        {{"zh_CN.GB18030"}, "zh_CN"},
        {{"zh-TW", "en-US"}, "en"},
        {{"zh-Hant-CN"}, ""},
        {{"zh-HK", "zh-MO"}, ""},
        {{"ja"}, "ja"},
        {{"ja-JP", "de"}, "ja"},
        {{"ja_JP.UTF-8"}, "ja"},
        {{"nl", "sv-SE", "es-MX"}, "es"},
        {{"nl", "sv"}, ""},
        {{"", "es"}, "es"},
    };
    for (const auto& row : table) {
        std::string shown;
        for (const std::string& preference : row.preferences) shown += "'" + preference + "' ";
        EXPECT_EQ(ChooseLanguage(row.preferences, Catalogues), row.chosen) << shown;
    }
}

TEST(PosixPreferences, ReadsLanguageUnlessTheLocaleIsC) {
    const struct {
        std::string language, lcAll, lcMessages, lang;
        std::vector<std::string> preferences;
    } table[] = {
        {"", "", "", "", {"C"}},
        {"de:fr", "", "", "", {"C"}},
        {"de:fr", "", "", "C", {"C"}},
        {"de:fr", "POSIX", "", "de_DE.UTF-8", {"C"}},
        {"de", "", "", "C.UTF-8", {"C"}},
        {"", "", "", "de_DE.UTF-8", {"de_DE.UTF-8"}},
        {"", "", "fr_FR.UTF-8", "de_DE.UTF-8", {"fr_FR.UTF-8"}},
        {"", "es_ES.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8", {"es_ES.UTF-8"}},
        {"zh_TW:de::pt", "", "", "ja_JP.UTF-8", {"zh_TW", "de", "pt"}},
    };
    for (const auto& row : table)
        EXPECT_EQ(PosixPreferences(row.language, row.lcAll, row.lcMessages, row.lang), row.preferences)
            << row.language << '|' << row.lcAll << '|' << row.lcMessages << '|' << row.lang;
}

TEST(ChooseLanguage, AJapaneseUserWithGermanSecondReadsJapanese) {
    EXPECT_EQ(ChooseLanguage(PosixPreferences("ja:de", "", "", "ja_JP.UTF-8"), Catalogues), "ja");
    EXPECT_EQ(ChooseLanguage(PosixPreferences("", "", "", "de_DE.UTF-8"), Catalogues), "de");
}

TEST(LangArgument, IsTheLastLangOptionBeforeTheEndOfOptions) {
    EXPECT_EQ(LangArgument({}), "");
    EXPECT_EQ(LangArgument({"--zoom", "2", "--lang", "fr"}), "fr");
    EXPECT_EQ(LangArgument({"--lang=de", "-lang", "es"}), "es");
    EXPECT_EQ(LangArgument({"-lang=pt-BR"}), "pt-BR");
    EXPECT_EQ(LangArgument({"--lang"}), "");
    EXPECT_EQ(LangArgument({"--", "--lang=de"}), "");
}

}  // namespace
}  // namespace movra::language
