// Which catalogue of texts a person reads: the first of their languages, in
// the order they prefer them, that has one. The core's rules
// (core/language/language_choice.cpp), here so that the page need not carry
// them in its compiled form; tested against the core's own table.

// A tag's language, script and region: "zh-Hant-TW", "de_AT.UTF-8@euro".
function parse(text) {
  const tag = {language: '', script: '', region: ''};
  text.split(/[.@]/)[0].split(/[-_]/).forEach((subtag, i) => {
    if (i === 0) tag.language = subtag.toLowerCase();
    else if (subtag.length === 4 && !tag.script && !tag.region) tag.script = subtag[0].toUpperCase() + subtag.slice(1).toLowerCase();
    else if ((subtag.length === 2 || subtag.length === 3) && !tag.region) tag.region = subtag.toUpperCase();
  });
  return tag;
}

// Chinese is written in two scripts, which a region implies when the tag
// names none; other languages have one here.
const script = (tag) => (tag.script || tag.language !== 'zh' ? tag.script
  : ['TW', 'HK', 'MO'].includes(tag.region) ? 'Hant' : 'Hans');

// preferences: tags, best first; catalogues: the catalogues' names ("pt_BR").
// The catalogue's name, or '' for the original texts.
export function chooseLanguage(preferences, catalogues) {
  for (const preference of preferences) {
    const wanted = parse(preference);
    if (!wanted.language) continue;
    if (wanted.language === 'c' || wanted.language === 'posix') return '';
    let language = '', other = '';
    for (const name of catalogues) {
      const tag = parse(name);
      if (tag.language !== wanted.language || script(tag) !== script(wanted)) continue;
      if (tag.region === wanted.region) return name;
      if (!tag.region) language = name;
      other ||= name;
    }
    if (language || other) return language || other;
  }
  return '';
}
