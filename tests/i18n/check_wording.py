#!/usr/bin/python3
"""What the translations say, beyond being complete:

  meanings   every outcome message keeps its meaning in each language: a
             display that does not answer is said not to answer (not that the
             port cannot be opened), a port another program holds is said to
             be held, a port or display that is not there is said to be so;
  terms      each language uses the words of its term list (i18n/terms_<code>.txt)
             and never the words that list rules out;
  typography French puts a non-breaking space before : ; ! ? and inside
             « », Spanish opens ¡ and ¿, and no language doubles "!!";
  plurals    English has its plural forms of every text with a count
             (i18n/english-plurals/vez470_en.ts).

    check_wording.py CHECK LUPDATE SOURCE_DIR FOLDER... -- TS_FILE...
"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from pathlib import Path

NBSP = "\u00a0\u202f"
PLACEHOLDER = re.compile(r"%L?\d+|%n")

# The words each language uses for what an outcome message means.
MEANING_WORDS = {
    "no answer": {"de": (r"antwort", r"öffn|geöffnet"),
                  "fr": (r"répon", r"ouv"),
                  "es": (r"respon|respuesta", r"\babr")},
    "held": {"de": (r"belegt|benutzt", r"nicht vorhanden|antwort"),
             "fr": (r"occup|utilisé par", r"absent|répon"),
             "es": (r"en uso|lo tiene|ocupado", r"no está\b|respon")},
    "not there": {"de": (r"nicht vorhanden|gibt es .*nicht|nicht eingesteckt|kein\w* .*gefunden",
                         r"belegt|benutzt"),
                  "fr": (r"absent|n'existe pas|débranché|aucun\w* .*trouvé", r"occup"),
                  "es": (r"no está\b|no existe|desconectado|encontr", r"en uso|ocupado")},
    "cannot open": {"de": (r"öffn", r"antwort"),
                    "fr": (r"ouv", r"répon"),
                    "es": (r"\babr", r"respon")},
}

# The outcome messages, by their English, and what each one means.
OUTCOMES = {
    "%1 can't be open !!": "no answer",
    "Download Fail ! Please retry again !": "no answer",
    "No display answered. Check that it is connected and switched on, and tick the port it "
    "is on.": "no answer",
    "at %1 no answer": "no answer",
    "busy": "held",
    "The serial port %1 is held by %2 (process %3), which probes USB serial adapters for "
    "modems.": "held",
    "The serial port %1 is in use, most likely by %2, which is running and probes USB serial "
    "adapters for modems for some seconds after they are plugged in.": "held",
    "The serial port %1 is in use by another program: %2 (process %3) holds it. Close that "
    "program and try again.": "held",
    "The serial port %1 is in use by another program. Close the other program, for example a "
    "terminal program, and try again.": "held",
    "The USB serial adapter %1 is not there: it seems to be unplugged. Plug it in, or give "
    "another port with %2 (\"%3\" lists them).": "not there",
    "The USB serial adapter %1 is not there: it seems to be unplugged. Plug it in, or choose "
    "another port in the Com Port Select box.": "not there",
    "The serial port %1 is not there. This program runs in a container, which sees only the "
    "devices passed in to it: plug the adapter in, and start the container with \"%2\".":
        "not there",
    "The serial port %1 does not exist on this computer.": "not there",
    "No display found on %n port(s). Check that the display is connected and switched on.":
        "not there",
    "cannot open": "cannot open",
    "The serial port %1 could not be opened.": "cannot open",
}


def messages(path):
    """(context, source, comment, [translations]) of every live message."""
    root = ElementTree.parse(path).getroot()
    found = []
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("vanished", "obsolete"):
                continue
            forms = translation.findall("numerusform")
            texts = [form.text or "" for form in forms] if forms else [translation.text or ""]
            comment = (message.findtext("extracomment") or "") + (message.findtext("comment") or "")
            found.append((name, message.findtext("source") or "", comment, texts))
    return root.get("language", "?")[:2], found


def check_meanings(language, found, problems):
    seen = set()
    for _, source, _, texts in found:
        meaning = OUTCOMES.get(source)
        if meaning is None:
            continue
        seen.add(source)
        must, must_not = MEANING_WORDS[meaning][language]
        for text in texts:
            if not re.search(must, text, re.IGNORECASE) or re.search(must_not, text,
                                                                     re.IGNORECASE):
                problems.append("%s: %r should say \"%s\": %r" % (language, source, meaning, text))
    for source in OUTCOMES.keys() - seen:
        problems.append("%s: no outcome message %r" % (language, source))


def terms_of(source_dir, language):
    terms = []
    for line in (source_dir / "i18n" / ("terms_%s.txt" % language)).read_text(
            encoding="utf-8").splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        # The columns are apart by " | "; a regular expression's own | has no blanks.
        english, translated, never = (part.strip() for part in
                                      (re.split(r"\s+\|(?:\s+|$)", line) + ["", ""])[:3])
        terms.append((english, translated, never))
    return terms


def check_terms(source_dir, language, found, problems):
    for english_term, translated_term, never in terms_of(source_dir, language):
        for context, source, _, texts in found:
            source = " ".join(source.split())  # a term may run over a line's end
            for text in texts:
                text = " ".join(text.split())
                if re.search(english_term, source, re.IGNORECASE) and not re.search(
                        translated_term, text, re.IGNORECASE):
                    problems.append("%s [%s]: %r says %r but not %r: %r" % (
                        language, context, source[:60], english_term, translated_term, text))
                if never and re.search(never, text, re.IGNORECASE):
                    problems.append("%s [%s]: %r uses %r: %r" % (
                        language, context, source[:60], never, text))


def check_typography(language, found, problems):
    for context, source, comment, texts in found:
        for text in texts:
            where = "%s [%s] %r" % (language, context, source[:60])
            if "!!" in text:
                problems.append("%s: doubled \"!!\": %r" % (where, text))
            if language == "fr":
                check_french_spaces(where, source, comment, text, problems)
            if language == "es":
                for opening, closing in (("¡", "!"), ("¿", "?")):
                    if text.count(opening) != text.count(closing):
                        problems.append("%s: %s without %s: %r" % (where, closing, opening, text))


def check_french_spaces(where, source, comment, text, problems):
    checked = text
    # "vez470: ..." and "%1: ..." where %1 is the program: the program's name
    # before its message, as every command-line program writes it.
    program = re.match(r"(vez470(-setup)?|%1): ", checked)
    if program and (program.group(1) != "%1" or "is the program" in comment):
        checked = checked[program.end():]
    # JSON ({"code": "41"}) and commands in quotation marks keep their signs.
    checked = re.sub(r"\{[^{}]*\}|\"[^\"]*\"", "", checked)
    for match in re.finditer(r"[:;!?](?=\s|$|\))", checked):
        before = checked[match.start() - 1] if match.start() > 0 else ""
        if before not in NBSP:
            problems.append("%s: no non-breaking space before %r: %r" % (where, match.group(),
                                                                          text))
    for match in re.finditer(r"«(?![%s])|(?<![%s])»" % (NBSP, NBSP), checked):
        problems.append("%s: no non-breaking space inside « »: %r" % (where, text))


def check_english_plurals(lupdate, source_dir, folders, problems):
    plurals = source_dir / "i18n" / "english-plurals" / "vez470_en.ts"
    with tempfile.TemporaryDirectory() as scratch:
        copy = Path(scratch) / plurals.name
        shutil.copy(plurals, copy)
        subprocess.run([lupdate, "-silent", "-pluralonly", "-no-obsolete", "-locations", "none",
                        *[str(source_dir / folder) for folder in folders], "-ts", str(copy)],
                       check=True)
        root = ElementTree.parse(copy).getroot()
        counted = 0
        for message in root.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            forms = [form.text or "" for form in translation.findall("numerusform")]
            counted += 1
            if translation.get("type") == "unfinished" or len(forms) != 2 or not all(forms):
                problems.append("en: no English plural forms of %r" % source)
                continue
            for form in forms:
                if sorted(PLACEHOLDER.findall(form)) != sorted(PLACEHOLDER.findall(source)):
                    problems.append("en: placeholders of %r differ: %r" % (source, form))
                if "(s)" in form:
                    problems.append("en: %r still says \"(s)\"" % form)
        print("en: %d texts with a count" % counted)


def main():
    check = sys.argv[1]
    separator = sys.argv.index("--")
    lupdate, source_dir = sys.argv[2], Path(sys.argv[3])
    folders = sys.argv[4:separator]
    problems = []
    if check == "plurals":
        check_english_plurals(lupdate, source_dir, folders, problems)
    for ts_file in sys.argv[separator + 1:]:
        if check == "plurals":
            break
        language, found = messages(ts_file)
        if check == "meanings":
            check_meanings(language, found, problems)
        elif check == "terms":
            check_terms(source_dir, language, found, problems)
        elif check == "typography":
            check_typography(language, found, problems)
        print("%s: %d texts" % (language, len(found)))
    for problem in problems:
        print("PROBLEM:", problem)
    if problems:
        print("%d problems in the %s of the translations" % (len(problems), check))
        return 1
    print("the %s of the translations hold" % check)
    return 0


if __name__ == "__main__":
    sys.exit(main())
