#!/usr/bin/python3
"""Reads an exported report back with readers no one here wrote (xml.etree, xlrd, html.parser,
wmf2svg, the csv module) or, for RTF and plain text, with the smallest parser that does the job.

usage: read_export.py FORMAT PATH
Prints JSON: {"rows": [[text, ...], ...], "pages": n} -- the report's lines in reading order,
each the non-empty texts left to right. A file its reader refuses ends the program with an
error (exit code 1)."""

import csv
import html.parser
import io
import json
import re
import subprocess
import sys
import tempfile
from pathlib import Path

SS = "{urn:schemas-microsoft-com:office:spreadsheet}"


def read_xml(path):
    import xml.etree.ElementTree as ET
    root = ET.parse(path).getroot()
    if root.tag != SS + "Workbook":
        raise ValueError(f"root element is {root.tag}, not a SpreadsheetML workbook")
    rows = []
    sheets = root.findall(SS + "Worksheet")
    for sheet in sheets:
        table = sheet.find(SS + "Table")
        declared = int(table.get(SS + "ExpandedRowCount", "0"))
        found = table.findall(SS + "Row")
        if declared and declared < len(found):
            raise ValueError(f"ExpandedRowCount {declared} below the {len(found)} rows")
        for row in found:
            rows.append([d.text or "" for d in row.iter(SS + "Data") if d.text])
    return rows, len(sheets)


def read_xls(path):
    import xlrd
    book = xlrd.open_workbook(path, formatting_info=True)  # fonts and formats parsed too
    if book.biff_version != 80:
        raise ValueError(f"BIFF version {book.biff_version}, not 8")
    rows = []
    for sheet in book.sheets():
        for r in range(sheet.nrows):
            rows.append([v for v in sheet.row_values(r) if v != ""])
    return rows, book.nsheets


class _Table(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.rows, self.row, self.cell = [], None, None

    def handle_starttag(self, tag, attrs):
        if tag == "tr":
            self.row = []
        elif tag in ("td", "th"):
            self.cell = ""

    def handle_endtag(self, tag):
        if tag in ("td", "th") and self.row is not None:
            if self.cell and self.cell.strip():
                self.row.append(self.cell.replace("\xa0", " ").strip())
            self.cell = None
        elif tag == "tr":
            self.rows.append(self.row)
            self.row = None

    def handle_data(self, data):
        if self.cell is not None:
            self.cell += data


def html_rows(data):
    """The rows of an HTML file's table(s), decoded by the charset the page declares."""
    charset = re.search(rb'charset=([-\w]+)', data)
    parser = _Table()
    parser.feed(data.decode(charset.group(1).decode() if charset else "utf-8"))
    return parser.rows


def read_htm(path):
    rows = [r for r in html_rows(Path(path).read_bytes()) if r]
    return rows, 1


def wmf_page_paths(path):
    """The files of a metafile export: the first page under its name, later ones numbered."""
    first = Path(path)
    pages = [first]
    stem, suffix = (first.name.rsplit(".", 1) + [""])[:2] if "." in first.name[1:] else (first.name, "")
    n = 2
    while True:
        name = f"{stem}_{n}" + (f".{suffix}" if suffix else "")
        candidate = first.with_name(name)
        if not candidate.exists():
            return pages
        pages.append(candidate)
        n += 1


def read_wmf(path):
    rows = []
    pages = wmf_page_paths(path)
    with tempfile.TemporaryDirectory() as tmp:
        for i, page in enumerate(pages):
            svg = Path(tmp) / f"page{i}.svg"
            done = subprocess.run(["wmf2svg", "-o", str(svg), str(page)],
                                  capture_output=True, text=True)
            if done.returncode != 0 or not svg.exists():
                raise ValueError(f"wmf2svg refused {page}: {done.stderr}")
            data = svg.read_bytes()
            # wmf2svg writes the texts unescaped, so the file is read by pattern, not as XML.
            texts = []
            for m in re.finditer(rb'<text[^>]*?matrix\(([^)]*)\)"\s*>(.*?)</text>', data, re.S):
                x, y = (float(v) for v in m.group(1).split()[4:6])
                raw = m.group(2)
                try:
                    text = raw.decode("utf-8")
                except UnicodeDecodeError:
                    text = raw.decode("cp1252")
                texts.append((round(y, 1), x, text))
            texts.sort()
            line, last_y = None, None
            for y, x, text in texts:
                if line is None or abs(y - last_y) > 0.5:
                    line = []
                    rows.append(line)
                    last_y = y
                line.append(text)
    return rows, len(pages)


def read_csv(path):
    with open(path, newline="", encoding="utf-8") as f:
        rows = [[field for field in row if field != ""] for row in csv.reader(f, strict=True)]
    return [r for r in rows if r], 1


def read_txt(path):
    text = Path(path).read_text(encoding="utf-8")
    rows = []
    for line in text.replace("\f", "\n").split("\n"):
        if not line.strip() or set(line.strip()) == {"-"}:
            continue
        rows.append(re.split(r"\s{2,}", line.strip()))
    return rows, text.count("\f") + 1


def rtf_paragraphs(data):
    """The paragraphs of an RTF document as plain text, tabs kept; destinations skipped."""
    if not data.startswith(b"{\\rtf1"):
        raise ValueError("no RTF header")
    skip_words = {b"fonttbl", b"colortbl", b"stylesheet", b"info", b"pict", b"header",
                  b"footer"}
    text = data.decode("latin-1")
    paragraphs, current = [], []
    stack, skipping, depth = [], False, 0
    uc_skip = 0
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if c == "{":
            stack.append(skipping)
            depth += 1
            i += 1
            if text.startswith("\\*", i):
                skipping = True
        elif c == "}":
            skipping = stack.pop()
            depth -= 1
            i += 1
        elif c == "\\":
            nxt = text[i + 1] if i + 1 < n else ""
            if nxt in "\\{}":
                if not skipping:
                    current.append(nxt)
                i += 2
            elif nxt == "'":
                if not skipping and uc_skip == 0:
                    current.append(bytes([int(text[i + 2:i + 4], 16)]).decode("cp1252"))
                uc_skip = max(0, uc_skip - 1)
                i += 4
            else:
                m = re.match(r"\\([a-zA-Z]+)(-?\d+)? ?", text[i:])
                if not m:
                    i += 2
                    continue
                word, arg = m.group(1), m.group(2)
                i += m.end()
                if word.encode() in skip_words:
                    skipping = True
                elif skipping:
                    pass
                elif word == "tab":
                    current.append("\t")
                elif word in ("par", "page", "line"):
                    paragraphs.append("".join(current))
                    current = []
                elif word == "u":
                    code = int(arg)
                    current.append(chr(code + 65536 if code < 0 else code))
                    uc_skip = 1
                continue
        elif c in "\r\n":
            i += 1
        else:
            if uc_skip:
                uc_skip -= 1
            elif not skipping:
                current.append(c)
            i += 1
    if depth != 0:
        raise ValueError("unbalanced groups")
    if current:
        paragraphs.append("".join(current))
    return paragraphs


def read_rtf(path):
    data = Path(path).read_bytes()
    rows = []
    for paragraph in rtf_paragraphs(data):
        cells = [c.strip() for c in paragraph.split("\t") if c.strip()]
        if cells:
            rows.append(cells)
    return rows, data.count(b"\\pagebb") + data.count(b"\\page ") + 1


READERS = {"xml": read_xml, "xls": read_xls, "htm": read_htm, "wmf": read_wmf,
           "csv": read_csv, "txt": read_txt, "rtf": read_rtf}


def read(fmt, path):
    rows, pages = READERS[fmt](path)
    return {"rows": rows, "pages": pages}


if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[1] not in READERS:
        sys.exit(__doc__)
    try:
        print(json.dumps(read(sys.argv[1], sys.argv[2]), ensure_ascii=False))
    except Exception as e:  # a refusal of the reader is the test's finding
        print(f"{type(e).__name__}: {e}", file=sys.stderr)
        sys.exit(1)
