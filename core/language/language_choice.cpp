#include "core/language/language_choice.h"

#include <algorithm>
#include <cctype>

namespace movra::language {
namespace {

struct Tag {
    std::string language, script, region;  // "zh", "Hans", "CN"; lower, title and upper case
};

std::string Cased(std::string text, bool upperFirst, bool upperRest) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        text[i] = char((i == 0 ? upperFirst : upperRest) ? std::toupper(c) : std::tolower(c));
    }
    return text;
}

Tag Parse(const std::string& text) {
    // A locale's encoding and modifier say nothing of the language.
    const std::string name = text.substr(0, text.find_first_of(".@"));
    Tag tag;
    std::size_t start = 0;
    for (int part = 0; start <= name.size(); ++part) {
        const std::size_t end = std::min(name.find_first_of("-_", start), name.size());
        const std::string subtag = name.substr(start, end - start);
        if (part == 0)
            tag.language = Cased(subtag, false, false);
        else if (subtag.size() == 4 && tag.script.empty() && tag.region.empty())
            tag.script = Cased(subtag, true, false);
        else if ((subtag.size() == 2 || subtag.size() == 3) && tag.region.empty())
            tag.region = Cased(subtag, true, true);
        start = end + 1;
    }
    return tag;
}

// Chinese is written in two scripts, which a region implies when the tag
// names none; other languages have one here.
std::string Script(const Tag& tag) {
    if (!tag.script.empty() || tag.language != "zh") return tag.script;
    return tag.region == "TW" || tag.region == "HK" || tag.region == "MO" ? "Hant" : "Hans";
}

// The catalogue for one preference: its region's, its language's, or the
// language's in another region; "" when none has its language and script.
std::string Match(const Tag& wanted, const std::vector<std::string>& catalogues) {
    std::string language, other;
    for (const std::string& name : catalogues) {
        const Tag tag = Parse(name);
        if (tag.language != wanted.language || Script(tag) != Script(wanted)) continue;
        if (tag.region == wanted.region) return name;
        if (tag.region.empty()) language = name;
        if (other.empty()) other = name;
    }
    return language.empty() ? other : language;
}

}  // namespace

std::string ChooseLanguage(const std::vector<std::string>& preferences, const std::vector<std::string>& catalogues) {
    for (const std::string& preference : preferences) {
        const Tag wanted = Parse(preference);
        if (wanted.language.empty()) continue;
        if (wanted.language == "c" || wanted.language == "posix") return "";
        const std::string match = Match(wanted, catalogues);
        if (!match.empty()) return match;
    }
    return "";
}

std::vector<std::string> PosixPreferences(const std::string& language, const std::string& lcAll,
                                          const std::string& lcMessages, const std::string& lang) {
    const std::string locale = !lcAll.empty() ? lcAll : !lcMessages.empty() ? lcMessages : lang;
    if (locale.empty() || locale == "C" || locale.starts_with("C.") || locale == "POSIX") return {"C"};
    if (language.empty()) return {locale};
    std::vector<std::string> preferences;
    for (std::size_t start = 0; start <= language.size();) {
        const std::size_t end = std::min(language.find(':', start), language.size());
        if (end > start) preferences.push_back(language.substr(start, end - start));
        start = end + 1;
    }
    return preferences;
}

std::string LangArgument(const std::vector<std::string>& words) {
    std::string code;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word == "--") break;
        if ((word == "--lang" || word == "-lang") && i + 1 < words.size())
            code = words[++i];
        else if (word.starts_with("--lang="))
            code = word.substr(7);
        else if (word.starts_with("-lang="))
            code = word.substr(6);
    }
    return code;
}

}  // namespace movra::language
