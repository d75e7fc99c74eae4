#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Builds the RTF documents of the five language editions from their text sources.

Each source tools/docs-src/<lang>/<name>.txt becomes an RTF file. Documents whose name
starts with "tabla_" or "verificacio_" are the sources of the three .doc tables: their RTF
stays in tools/docs-src/<lang>/ and is converted to .doc with LibreOffice (--doc). All
other documents are written to programfolder/docs/<lang>/.

Source syntax, one block per paragraph (blocks are separated by a blank line; the lines
of a block are joined with a space):
  # text        heading
  ## text       subheading
  - text        bullet (every line that starts with "- " is a bullet of its own)
  ! text        hint to the reader: italic, grey
  ^ text        centred paragraph
  %widths a b   column widths in twips for the table that follows
  | a | b |     table row (the first row of a table is its heading); .doc sources only
Inline: **bold**, *italic*, __underline__.

The RTF keeps to what a rich-text editor round-trips: \\ansicpg1252 with \\'hh escapes,
\\uN? for characters outside Windows-1252, a font and a colour table, paragraphs, bold,
italic, underline, font sizes, alignment and bullet paragraphs with a hanging indent.
"""

import argparse
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

LANGS = {"cat": 1027, "cas": 3082, "eus": 1069, "gal": 1110, "eng": 2057}
ROOT = pathlib.Path(__file__).resolve().parents[2]
SRC = ROOT / "tools" / "docs-src"
OUT = ROOT / "programfolder" / "docs"

# Colour table: 1 black, 2 dark blue (headings), 3 blue (subheadings), 4 grey (hints).
COLOURS = [(0, 0, 0), (0, 70, 127), (0, 111, 184), (105, 105, 105)]


def escape(text):
    out = []
    for ch in text:
        code = ord(ch)
        if ch in "\\{}":
            out.append("\\" + ch)
        elif 32 <= code < 128:
            out.append(ch)
        elif ch == "\t":
            out.append("\\tab ")
        else:
            try:
                byte = ch.encode("cp1252")
            except UnicodeEncodeError:
                byte = None
            if byte is not None and len(byte) == 1:
                out.append("\\'%02x" % byte[0])
            else:
                value = code if code < 32768 else code - 65536
                out.append("\\u%d?" % value)
    return "".join(out)


INLINE = re.compile(r"(\*\*[^*]+\*\*|__[^_]+__|\*[^*]+\*)")


def inline(text):
    parts = []
    for index, chunk in enumerate(INLINE.split(text)):
        if index % 2 == 0:
            parts.append(escape(chunk))
        elif chunk.startswith("**"):
            parts.append("\\b " + escape(chunk[2:-2]) + "\\b0 ")
        elif chunk.startswith("__"):
            parts.append("\\ul " + escape(chunk[2:-2]) + "\\ulnone ")
        else:
            parts.append("\\i " + escape(chunk[1:-1]) + "\\i0 ")
    return "".join(parts)


def para(body, fmt="", size=20, colour=1):
    return "\\pard%s\\plain\\f0\\fs%d\\cf%d %s\\par\n" % (fmt, size, colour, body)


def table(rows, widths):
    cols = max(len(r) for r in rows)
    if not widths:
        widths = [9000 // cols] * cols
    out = []
    for index, row in enumerate(rows):
        row = row + [""] * (cols - len(row))
        line = ["\\trowd\\trgaph70\\trleft0"]
        if index == 0:
            line.append("\\trhdr")
        edge = 0
        for width in widths:
            edge += width
            line.append("\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10"
                        "\\clbrdrb\\brdrs\\brdrw10\\clbrdrr\\brdrs\\brdrw10\\cellx%d" % edge)
        out.append("".join(line) + "\n")
        for cell in row:
            body = inline(cell.strip())
            if index == 0:
                body = "\\b " + body + "\\b0 "
            out.append("\\pard\\intbl\\plain\\f0\\fs18\\cf1 %s\\cell\n" % body)
        out.append("\\row\n")
    out.append("\\pard\\plain\\f0\\fs20\\sa120\\par\n")
    return "".join(out)


def convert(source, lang, page_setup):
    lines = source.read_text(encoding="utf-8").splitlines()
    blocks, current = [], []
    for line in lines + [""]:
        if line.strip() == "":
            if current:
                blocks.append(current)
            current = []
        else:
            current.append(line.rstrip())
    body = []
    for block in blocks:
        if block[0].startswith("|") or block[0].startswith("%widths"):
            widths = []
            rows = []
            for line in block:
                if line.startswith("%widths"):
                    widths = [int(w) for w in line.split()[1:]]
                else:
                    rows.append([c for c in line.strip().strip("|").split("|")])
            body.append(table(rows, widths))
            continue
        if block[0].startswith("- "):
            items = []
            for line in block:
                if line.startswith("- "):
                    items.append(line[2:])
                else:
                    items[-1] += " " + line.strip()
            for item in items:
                body.append(para("\\'95\\tab " + inline(item), "\\fi-284\\li568\\tx568\\sa60"))
            body.append(para("", "\\sa60", 8))
            continue
        text = " ".join(l.strip() for l in block)
        if text.startswith("## "):
            body.append(para("\\b " + inline(text[3:]) + "\\b0 ", "\\sb200\\sa80\\keepn", 22, 3))
        elif text.startswith("# "):
            body.append(para("\\b " + inline(text[2:]) + "\\b0 ", "\\sb120\\sa160\\keepn", 28, 2))
        elif text.startswith("! "):
            body.append(para("\\i " + inline(text[2:]) + "\\i0 ", "\\sa120", 18, 4))
        elif text.startswith("^ "):
            body.append(para(inline(text[2:]), "\\qc\\sa120"))
        else:
            body.append(para(inline(text), "\\qj\\sa120"))
    head = ["{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang%d\n" % LANGS[lang],
            "{\\fonttbl{\\f0\\fswiss\\fcharset0 Verdana;}{\\f1\\fswiss\\fcharset0 Arial;}}\n",
            "{\\colortbl;" + "".join("\\red%d\\green%d\\blue%d;" % c for c in COLOURS) + "}\n"]
    if page_setup:
        head.append("\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1134\\margb1134\n")
    head.append("\\viewkind4\\uc1\n")
    return "".join(head) + "".join(body) + "}\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--doc", action="store_true", help="also convert the tables to .doc with LibreOffice")
    parser.add_argument("--check", action="store_true",
                        help="convert every RTF back to text with LibreOffice and compare it with its source")
    args = parser.parse_args()
    tables = []
    for lang in LANGS:
        (OUT / lang).mkdir(parents=True, exist_ok=True)
        for source in sorted((SRC / lang).glob("*.txt")):
            is_table = source.stem.startswith(("tabla_", "verificacio_"))
            target = (SRC / lang if is_table else OUT / lang) / (source.stem + ".rtf")
            rtf = convert(source, lang, is_table)
            target.write_bytes(rtf.encode("ascii"))
            if is_table:
                tables.append((lang, target))
    if args.doc:
        soffice = shutil.which("soffice")
        if not soffice:
            sys.exit("soffice not found: install libreoffice-writer-nogui to convert the tables")
        with tempfile.TemporaryDirectory() as profile:
            for lang, rtf in tables:
                subprocess.run([soffice, "-env:UserInstallation=file://" + profile, "--headless",
                                "--convert-to", "doc", "--outdir", str(OUT / lang), str(rtf)],
                               check=True, stdout=subprocess.DEVNULL)
    if args.check:
        soffice = shutil.which("soffice")
        if not soffice:
            sys.exit("soffice not found: install libreoffice-writer-nogui to check the documents")
        if not check(soffice):
            sys.exit(1)


def words(text):
    return re.findall(r"[^\s\u2022|]+", text)


def source_words(source):
    out = []
    for line in source.read_text(encoding="utf-8").splitlines():
        if line.startswith("%widths"):
            continue
        line = re.sub(r"^(## |# |- |! |\^ )", "", line)
        line = re.sub(r"\*\*([^*]+)\*\*|__([^_]+)__|\*([^*]+)\*", lambda m: next(g for g in m.groups() if g), line)
        out.extend(words(line))
    return out


def check(soffice):
    """Converts every document back to text and compares its words with those of its source."""
    failures = checked = 0
    with tempfile.TemporaryDirectory() as work:
        for lang in LANGS:
            pairs = []
            for source in sorted((SRC / lang).glob("*.txt")):
                if source.stem.startswith(("tabla_", "verificacio_")):
                    pairs.append((source, SRC / lang / (source.stem + ".rtf")))
                    pairs.append((source, OUT / lang / (source.stem + ".doc")))
                else:
                    pairs.append((source, OUT / lang / (source.stem + ".rtf")))
            for suffix in (".rtf", ".doc"):
                documents = [d for _, d in pairs if d.suffix == suffix]
                if documents:
                    subprocess.run([soffice, "-env:UserInstallation=file://" + work + "/profile", "--headless",
                                    "--convert-to", "txt:Text (encoded):UTF8",
                                    "--outdir", str(pathlib.Path(work) / lang / suffix[1:])]
                                   + [str(d) for d in documents],
                                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            for source, document in pairs:
                text_file = pathlib.Path(work) / lang / document.suffix[1:] / (document.stem + ".txt")
                text = text_file.read_text(encoding="utf-8-sig")
                checked += 1
                if words(text) != source_words(source):
                    failures += 1
                    print("text differs: %s/%s" % (lang, document.name))
    print("%d documents checked, %d differ" % (checked, failures))
    return failures == 0


if __name__ == "__main__":
    main()
