#!/usr/bin/env python3
"""Makes the Traditional Chinese edition's texts from the Simplified ones at build time.

OpenCC's command (`opencc -c s2twp`: Taiwan standard with its phrases) converts; the reviewed
table tools/hant/corrections.tsv then puts right the few places where its choice is wrong in
context. Each correction is a Simplified phrase and how that phrase is written in Traditional:
the phrase is held out of OpenCC's reach while it converts and put back in its corrected form.

  hant.py text <corrections> <input> <output>
      converts one text file, byte for byte apart from the characters.
  hant.py source <corrections> <input> <output> <from> <to>
      converts a C++ source file and renames `from` to `to` in it (a namespace), so that the
      Traditional copy compiles beside the Simplified one.
  hant.py strings <corrections> <output.h> <namespace> <include> <sources...>
      collects every string literal with Chinese text from the C++ sources (adjacent literals
      joined, as the compiler joins them) and writes a header of the pairs, Simplified first,
      sorted for lookup, as an array kScriptPairs of the type ScriptPair that <include> declares.
"""
import os
import re
import subprocess
import sys
import tempfile

# Between the texts of one batch: a character outside every dictionary, on a line of its own.
SEPARATOR = "\n\U000FFFFD\n"
# Corrected phrases stand in the text as these supplementary private-use characters.
PLACEHOLDER_BASE = 0xF0000


def read_corrections(path):
    corrections = []
    with open(path, encoding="utf-8") as table:
        for number, line in enumerate(table, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            fields = line.split("\t")
            if len(fields) != 3 or not all(fields):
                sys.exit(f"{path}:{number}: want simplified<TAB>traditional<TAB>reason")
            corrections.append((fields[0], fields[1]))
    # Longer phrases first, so that a phrase inside another is held out only where it stands alone.
    corrections.sort(key=lambda entry: -len(entry[0]))
    return corrections


def run_opencc(config, texts):
    """Converts each text with one run of the opencc command."""
    for text in texts:
        if SEPARATOR.strip() in text:
            sys.exit("a text holds the separator character U+FFFFD")
    with tempfile.TemporaryDirectory() as folder:
        source = os.path.join(folder, "in.txt")
        target = os.path.join(folder, "out.txt")
        with open(source, "w", encoding="utf-8", newline="") as batch:
            batch.write(SEPARATOR.join(texts))
        subprocess.run(["opencc", "-c", f"{config}.json", "-i", source, "-o", target], check=True)
        with open(target, encoding="utf-8", newline="") as batch:
            converted = batch.read().split(SEPARATOR)
    if len(converted) != len(texts):
        sys.exit(f"opencc returned {len(converted)} texts for {len(texts)}")
    return converted


def convert(texts, corrections):
    masked = []
    for text in texts:
        for index, (simplified, _) in enumerate(corrections):
            text = text.replace(simplified, chr(PLACEHOLDER_BASE + index))
        masked.append(text)
    converted = run_opencc("s2twp", masked)
    result = []
    for text in converted:
        for index, (_, traditional) in enumerate(corrections):
            text = text.replace(chr(PLACEHOLDER_BASE + index), traditional)
        result.append(text)
    return result


def read(path):
    with open(path, encoding="utf-8", newline="") as source:
        return source.read()


def write_if_changed(path, text):
    if os.path.exists(path) and read(path) == text:
        return
    with open(path, "w", encoding="utf-8", newline="") as target:
        target.write(text)


LITERAL = re.compile(
    r'//[^\n]*|/\*.*?\*/'                      # comments
    r"|'(?:\\.|[^'\\\n])*'"                    # character literals
    r'|(?:u8|u|U|L)?R"([^(\s]*)\((.*?)\)\1"'   # raw string literals
    r'|(?:u8|u|U|L)?"((?:\\.|[^"\\\n])*)"'     # string literals
    r'|\s+|[^\s"\'/]+|/',
    re.S)
CHINESE = re.compile(r"[\u3400-\u9fff\uf900-\ufaff]")
# Object names of controls: names, not anything the user reads.
CONTROL_NAME = re.compile(r"^(编辑框|按钮|透明标签|图片框|分组框|画板)")
# The places of Qt's and printf's patterns: %1 to %99, %s, %d, %n.
PLACE = re.compile(r"%(?:[1-9][0-9]?|[sdn])")
ESCAPES = {"n": "\n", "r": "\r", "t": "\t", "\\": "\\", '"': '"', "'": "'", "0": "\0"}


def unescape(body):
    return re.sub(r"\\(.)", lambda match: ESCAPES.get(match.group(1), match.group(0)), body)


def literals(source):
    """The string literals of a C++ source, adjacent ones joined."""
    found = []
    current = None
    for match in LITERAL.finditer(source):
        token = match.group(0)
        if match.group(2) is not None or match.group(3) is not None:
            piece = match.group(2) if match.group(2) is not None else unescape(match.group(3))
            current = piece if current is None else current + piece
        elif token.isspace() or token.startswith("//") or token.startswith("/*"):
            continue
        else:
            if current is not None:
                found.append(current)
            current = None
    if current is not None:
        found.append(current)
    return found


def cpp_literal(text):
    escaped = text.replace("\\", "\\\\").replace('"', '\\"')
    escaped = escaped.replace("\r", "\\r").replace("\n", "\\n").replace("\t", "\\t")
    return f'"{escaped}"'


def strings_header(namespace, include, pairs):
    lines = [
        "#pragma once",
        "",
        "// Generated by tools/hant/hant.py from the program's sources; do not edit.",
        "",
        f'#include "{include}"',
        "",
        "#include <array>",
        "",
        f"namespace {namespace} {{",
        "",
        f"inline constexpr std::array<ScriptPair, {len(pairs)}> kScriptPairs = {{{{",
    ]
    lines += [f"    {{{cpp_literal(s)}, {cpp_literal(t)}}}," for s, t in pairs]
    lines += ["}};", "", f"}} // namespace {namespace}", ""]
    return "\n".join(lines)


def main(arguments):
    if len(arguments) < 2:
        sys.exit(__doc__)
    command, corrections = arguments[0], read_corrections(arguments[1])
    if command == "text" and len(arguments) == 4:
        [converted] = convert([read(arguments[2])], corrections)
        write_if_changed(arguments[3], converted)
    elif command == "source" and len(arguments) == 6:
        [converted] = convert([read(arguments[2])], corrections)
        if arguments[4] not in converted:
            sys.exit(f"{arguments[2]} has no {arguments[4]!r} to rename")
        write_if_changed(arguments[3], converted.replace(arguments[4], arguments[5]))
    elif command == "strings" and len(arguments) >= 5:
        texts = set()
        for path in arguments[5:]:
            for text in literals(read(path)):
                if CHINESE.search(text) and not CONTROL_NAME.match(text):
                    texts.add(text)
                    # A pattern such as "本元数 %1 的命格分析" reaches the screen with its
                    # places filled: its pieces between them are looked up too.
                    texts.update(piece for piece in PLACE.split(text) if CHINESE.search(piece))
        # A literal that OpenCC's t2s changes holds Traditional characters (a font's Traditional
        # name, a caption that names both scripts): it is no Simplified source to convert.
        texts = sorted(texts)
        texts = [text for text, back in zip(texts, run_opencc("t2s", texts)) if text == back]
        # Sorted by their UTF-8 bytes, the order std::string_view compares in.
        simplified = sorted(texts, key=lambda text: text.encode("utf-8"))
        pairs = list(zip(simplified, convert(simplified, corrections)))
        write_if_changed(arguments[2], strings_header(arguments[3], arguments[4], pairs))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
