// Which catalogue of texts a person reads: the first of their languages, in
// the order they prefer them, that has one. Each front end hands over the
// preferences its platform keeps; the choice is the same everywhere.
#pragma once

#include <string>
#include <vector>

namespace movra::language {

// preferences: language tags, best first, as BCP 47 writes them ("de-AT",
// "zh-Hans") or as POSIX locales do ("de_AT.UTF-8@euro").
// catalogues: the catalogues' names, as gettext names PO files ("de", "pt_BR",
// "zh_CN", "ja").
// Returns a catalogue's name, or "" for the original texts: when no
// preference has a catalogue, or "C" or "POSIX" comes before one that has.
// A region falls back to its language, and to that language's one catalogue
// of another region (pt-PT reads pt_BR), but never across scripts: zh-TW,
// traditional Chinese, does not read zh_CN, simplified.
std::string ChooseLanguage(const std::vector<std::string>& preferences, const std::vector<std::string>& catalogues);

// The preferences as gettext reads them from the environment: LANGUAGE's
// list, unless the locale (LC_ALL, else LC_MESSAGES, else LANG) is unset,
// "C" (with any encoding, "C.UTF-8") or "POSIX", which turns translation off.
std::vector<std::string> PosixPreferences(const std::string& language, const std::string& lcAll,
                                          const std::string& lcMessages, const std::string& lang);

// The value of "--lang CODE" or "--lang=CODE" among a program's arguments
// (after its name), the last one given; "" when there is none. Read before
// the options themselves, so that their help and refusals are in it.
std::string LangArgument(const std::vector<std::string>& words);

}  // namespace movra::language
