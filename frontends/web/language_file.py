"""A language's file for the page: the web's texts from its PO file, the
placeholders of the about box filled, and its help document, as one JSON
object fetched only by those who read that language.

language_file.py PO HELP OUTPUT name=value...
"""
import json
import re
import sys

# The texts the element and the page show.
KEYS = ['MnuHelp', 'MnuVersion', 'MnuQuit', 'AboutCaption', 'Label2', 'Label3', 'Label4', 'Label5', 'Command1',
        'HelpCaption', 'PondName', 'PondDescription', 'PageCommands',
        'PageSave', 'PageLink', 'PageShare', 'PageOpen', 'PageGif', 'PageFullScreen', 'PageRain', 'PageEnded',
        'PageClose']


def texts(po):
    """Each msgctxt's msgstr, and its msgid under 'KEY.source'."""
    found, field = {}, None
    entry = {}
    for line in open(po, encoding='utf-8').read().splitlines() + ['']:
        match = re.match(r'^(msgctxt|msgid|msgstr) "(.*)"$', line)
        if match:
            field = match.group(1)
            entry[field] = match.group(2)
        elif line.startswith('"') and field:
            entry[field] += line[1:-1]
        elif not line.strip():
            if entry.get('msgctxt') and entry.get('msgstr'):
                found[entry['msgctxt']] = json.loads(f'"{entry["msgstr"]}"')
                found[entry['msgctxt'] + '.source'] = json.loads(f'"{entry["msgid"]}"')
            entry, field = {}, None
    return found


def say_pattern(original):
    """A regular expression of the whole original text, its {name}s numbers."""
    parts = re.split(r'\{(\w+)\}', original)
    return '^' + ''.join(re.escape(part) if i % 2 == 0 else f'(?<{part}>\\d+)' for i, part in enumerate(parts)) + '$'


def help_document(path):
    """The help as the element shows it: a UTF-8 document without the old
    doctype, the charset twice or its own style (the element gives it one)."""
    text = open(path, encoding='utf-8').read()
    text = re.sub(r'^<!DOCTYPE[^>]*>', '<!DOCTYPE html>', text)
    text = re.sub(r'<meta http-equiv="Content-Type"[^>]*>\n', '', text)
    text = re.sub(r'<style[^>]*>[^<]*</style>', '', text)
    return re.sub(r'>\n+<', '><', text)


def main(po, help_path, output, *fills):
    values = dict(fill.split('=', 1) for fill in fills)
    found = texts(po)
    result = {}
    for key in KEYS:
        if key in found:
            result[key] = re.sub(r'\{(\w+)\}', lambda m: values.get(m.group(1), m.group(0)), found[key])
    # What the screen reader says: a pattern that the original text matches,
    # its numbers named, and the translation that takes them.
    result['say'] = [[say_pattern(found[f'{key}.source']), re.sub(r'\{(\w+)\}', r'$<\1>', found[key])]
                     for key in ('SayCell', 'SayDrop', 'SayDropRefused')]
    result['help'] = help_document(help_path)
    with open(output, 'w', encoding='utf-8') as file:
        json.dump(result, file, ensure_ascii=False, separators=(',', ':'))


if __name__ == '__main__':
    main(*sys.argv[1:])
