#!/usr/bin/python3
"""Checks the translations against the sources.

    check_translations.py LUPDATE SOURCE_DIR

1. Every .ts file in SOURCE_DIR/translations is complete: no unfinished, vanished or obsolete
   entry, and each translation (each plural form of a text with a count) keeps what the program
   relies on in its source text: the same %1..%9 place markers, %n where the source counts, an
   accelerator (&) where the source has one, and the blanks and line breaks at either end.
2. lupdate run on the sources finds no text that the .ts files lack: a text added or changed
   without a translation fails here, as does a translation whose text is gone from the sources.
   fenmoor_en.ts holds only the English plural forms of the texts with a count (lupdate
   -pluralonly).
   (`cmake --build build --target update_translations` then brings the .ts files up to date.)
3. No user-visible call of the widgets' or prompts' text setters takes a bare literal: such a text
   would never be translated. Product names are exempt.
"""

import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def text_of(element):
    """The element's text with lupdate's <byte value="xd"/> children read back as characters."""
    if element is None:
        return ""
    parts = [element.text or ""]
    for child in element:
        if child.tag == "byte":
            parts.append(chr(int(child.get("value").lstrip("x"), 16)))
        parts.append(child.tail or "")
    return "".join(parts)


def forms_of(translation):
    """The texts of a translation: its plural forms, or its one text."""
    forms = translation.findall("numerusform")
    return [text_of(form) for form in forms] if forms else [text_of(translation)]


def plural_only(ts_path):
    return ts_path.stem.endswith("_en")


def messages(ts_path):
    """(context, source, translation element) for every message of a .ts file."""
    root = ET.parse(ts_path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            yield name, text_of(message.find("source")), message.find("translation")


def markers(text):
    return sorted(set(re.findall(r"%(\d+)", text)))


def accelerators(text):
    return len(re.findall(r"&(?!&)[^&\s]", text.replace("&&", "")))


def edges(text):
    return (re.match(r"\s*", text).group(), re.search(r"\s*$", text).group())


def check_complete(ts_path):
    problems = []
    for context, source, translation in messages(ts_path):
        where = f"{ts_path.name}: {context}: {source!r}"
        kind = translation.get("type") if translation is not None else "missing"
        if kind in ("unfinished", "vanished", "obsolete", "missing"):
            problems.append(f"{where} is {kind}")
            continue
        for text in forms_of(translation):
            if not text:
                problems.append(f"{where} has an empty translation")
                continue
            if markers(text) != markers(source):
                problems.append(
                    f"{where}: place markers {markers(text)} instead of {markers(source)}")
            if ("%n" in source) != ("%n" in text):
                problems.append(f"{where}: the translation {text!r} does not keep %n")
            if accelerators(source) != accelerators(text):
                problems.append(f"{where}: the translation {text!r} does not keep the accelerator")
            if edges(source) != edges(text):
                problems.append(f"{where}: the translation {text!r} changes the blanks at its ends")
    return problems


def check_up_to_date(lupdate, source_dir, ts_path):
    """Runs lupdate on a copy of the .ts: texts it adds come in unfinished, texts no longer in the
    sources are marked vanished."""
    with tempfile.TemporaryDirectory() as scratch:
        copy = pathlib.Path(scratch) / ts_path.name
        shutil.copyfile(ts_path, copy)
        subprocess.run([lupdate, "-silent", "-locations", "none"] +
                       (["-pluralonly"] if plural_only(ts_path) else []) +
                       [str(source_dir / "src"), "-ts", str(copy)], check=True, cwd=source_dir)
        problems = []
        for context, source, translation in messages(copy):
            kind = translation.get("type") if translation is not None else None
            if kind == "unfinished":
                problems.append(f"{ts_path.name}: {context}: {source!r} has no translation yet")
            elif kind in ("vanished", "obsolete"):
                problems.append(f"{ts_path.name}: {context}: {source!r} is no longer in the sources")
        return problems


# A literal handed straight to a setter of what the user reads.
TEXT_CALL = re.compile(
    r"(?:\b(?:setText|setWindowTitle|setToolTip|setStatusTip|setWhatsThis|setPlaceholderText|"
    r"setTitle|setSubTitle|setHeaderLabels|addMenu|addTab|addItem|setTabText|"
    r"information|error|plain|confirm|errorOkCancel|saveFileName|openFileName|existingFolder)"
    r"\(\s*(?:[\w\s\->.*&:]+,\s*)?|new\s+(?:QLabel|QPushButton|QCheckBox|QRadioButton|QAction|"
    r"QGroupBox)\(\s*(?:[\w:]+,\s*)?)"
    r"(?:QStringLiteral\(|QLatin1String\(|QString::fromLatin1\()?\"((?:[^\"\\]|\\.)*)\"")
PRODUCT_NAMES = {"Fenmoor", "Tidewell", "Fenmoor Tidewell"}


def check_literals(source_dir):
    problems = []
    for path in sorted((source_dir / "src").rglob("*.cpp")):
        relative = path.relative_to(source_dir)
        # The command line's texts are its own: it prints English for the scripts that read it.
        if relative.parts[1] == "cli":
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            for match in TEXT_CALL.finditer(line):
                # Markup and place markers alone say nothing in any language.
                text = re.sub(r"<[^>]*>|%\d+", "", match.group(1))
                if re.search(r"[A-Za-z]{2}", text) and text not in PRODUCT_NAMES:
                    problems.append(f"{relative}:{number}: {text!r} is shown without tr()")
    return problems


def main():
    lupdate, source_dir = sys.argv[1], pathlib.Path(sys.argv[2]).resolve()
    ts_files = sorted((source_dir / "translations").glob("*.ts"))
    if not ts_files:
        print("no .ts files in", source_dir / "translations")
        return 1
    problems = []
    for ts_path in ts_files:
        problems += check_complete(ts_path)
        problems += check_up_to_date(lupdate, source_dir, ts_path)
    problems += check_literals(source_dir)
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} problems; after adding texts run "
              "`cmake --build build --target update_translations` and translate the new entries")
        return 1
    print(f"{len(ts_files)} translation file(s) complete and up to date")
    return 0


if __name__ == "__main__":
    sys.exit(main())
