#!/usr/bin/python3
"""Fails when a shipped language is not complete: a text of the programs that
its .ts file lacks or leaves unfinished, a translation whose placeholders
(%1, %2, ...) or keyboard mnemonic (&) differ from the English, or a desktop
entry or metainfo without its name and summary in that language.

    check_translations.py LUPDATE SOURCE_DIR FOLDER... -- TS_FILE...

The .ts files are first brought up to date with the sources in a scratch
copy, as lupdate does, so a text added to the code without a translation
counts as missing.
"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from pathlib import Path

PLACEHOLDER = re.compile(r"%L?\d+|%n")
MNEMONIC = re.compile(r"&[^&\s]")


def placeholders(text):
    return sorted(PLACEHOLDER.findall(text or ""))


def translations_of(message):
    translation = message.find("translation")
    if translation is None:
        return None, []
    forms = translation.findall("numerusform")
    texts = [form.text or "" for form in forms] if forms else [translation.text or ""]
    return translation, texts


def check_ts(path, problems):
    root = ElementTree.parse(path).getroot()
    language = root.get("language", "?")
    counted = 0
    for context in root.iter("context"):
        context_name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            where = "%s [%s] %r" % (language, context_name, source[:60])
            translation, texts = translations_of(message)
            kind = translation.get("type") if translation is not None else None
            if kind in ("vanished", "obsolete"):
                continue
            counted += 1
            if translation is None or kind == "unfinished" or not any(t.strip() for t in texts):
                problems.append("%s: no finished translation" % where)
                continue
            for text in texts:
                if placeholders(text) != placeholders(source):
                    problems.append("%s: placeholders %s, the English has %s"
                                    % (where, placeholders(text), placeholders(source)))
                if bool(MNEMONIC.search(source)) != bool(MNEMONIC.search(text)):
                    problems.append("%s: keyboard mnemonic (&) differs from the English" % where)
    return language, counted


def check_desktop_files(source_dir, languages, problems):
    desktop = (source_dir / "app/share/vez470-setup.desktop").read_text(encoding="utf-8")
    metainfo = ElementTree.parse(source_dir / "packaging/vez470-setup.metainfo.xml").getroot()
    lang_attribute = "{http://www.w3.org/XML/1998/namespace}lang"
    for language in languages:
        for key in ("Name", "Comment"):
            if not re.search(r"^%s\[%s\]=\S" % (key, language), desktop, re.MULTILINE):
                problems.append("%s: the desktop entry has no %s[%s]" % (language, key, language))
        for tag in ("name", "summary"):
            if not any(element.get(lang_attribute) == language for element in metainfo.iter(tag)):
                problems.append("%s: the metainfo has no <%s xml:lang=\"%s\">"
                                % (language, tag, language))


def main():
    separator = sys.argv.index("--")
    lupdate, source_dir = sys.argv[1], Path(sys.argv[2])
    folders = sys.argv[3:separator]
    ts_files = [Path(name) for name in sys.argv[separator + 1:]]
    problems = []
    languages = []
    with tempfile.TemporaryDirectory() as scratch:
        for ts_file in ts_files:
            copy = Path(scratch) / ts_file.name
            shutil.copy(ts_file, copy)
            subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "none",
                            *[str(source_dir / folder) for folder in folders], "-ts", str(copy)],
                           check=True)
            language, counted = check_ts(copy, problems)
            languages.append(language)
            print("%s: %d texts" % (language, counted))
    check_desktop_files(source_dir, languages, problems)
    for problem in problems:
        print("PROBLEM:", problem)
    if problems:
        print("%d problems in the translations" % len(problems))
        return 1
    print("every shipped language is complete")
    return 0


if __name__ == "__main__":
    sys.exit(main())
