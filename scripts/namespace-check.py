#!/usr/bin/env python3
"""Checks that namespaces follow the folders.

    scripts/namespace-check.py [--root DIR] [PATH...]

Each namespace block in the C++ files under PATHs (default: src, server and app of the repository, or of
--root) must be named after the file's folder path or a leading part of it: `src/modules/zones/X.h` may open
`modules` or `modules::zones` (the `src` folder gives no word; `server` and `app` do). After such a name these
are always allowed: the module port words `Primary`, `Secondary`, `Secundary`, the salon's `e...`
enumeration namespaces, anonymous namespaces and helper namespaces (`detail`, `internal`, `impl`, ...Internal).
A block that only declares another folder's names ahead (`namespace platform { class Scene; }`) opens that
folder's namespace and is not checked; nor are the standard library's (`std`, for its specialisations). Files under a fixtures/ folder are test data and stay out. Prints one line per offending block (file, line,
namespace, the folder's namespace) and fails when there is any.
"""
import argparse
import os
import re
import sys

EXTENSIONS = (".h", ".hpp", ".cpp", ".inl")
SUFFIX_WORD = re.compile(r"^(Primary|Secondary|Secundary|e[A-Z][A-Za-z0-9]*|detail|details|internal|impl|[A-Za-z0-9]*Internal)$")
TOKEN = re.compile(
    r'//[^\n]*|/\*.*?\*/|R"([^()\\ ]{0,16})\(.*?\)\1"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'|'
    r"(?P<ns>\b(?:inline\s+)?namespace\b(?:\s+(?P<name>[A-Za-z_][A-Za-z0-9_]*(?:\s*::\s*(?:inline\s+)?[A-Za-z_][A-Za-z0-9_]*)*))?\s*(?P<end>[{=]))|"
    r"(?P<open>\{)|(?P<close>\})",
    re.S,
)
COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)
FORWARD = re.compile(
    r"^(template\s*<[^;{}]*>\s*)?(class|struct|union|enum(\s+class|\s+struct)?)\s+[A-Za-z_][A-Za-z0-9_]*(\s*:\s*[A-Za-z_:0-9]+)?$"
)


def only_declares_ahead(body):
    """True when a block's body holds nothing but forward declarations (nested namespaces included)."""
    body = COMMENT.sub(" ", body)
    body = re.sub(r"\b(inline\s+)?namespace\b[^{;=]*\{|\}", " ", body)
    statements = [s.strip() for s in body.split(";")]
    return all(not s or FORWARD.match(re.sub(r"\s+", " ", s)) for s in statements)


def folder_words(path, root):
    words = os.path.relpath(os.path.dirname(path), root).split(os.sep)
    if words and words[0] == "src":
        words = words[1:]
    return [w for w in words if w not in ("", ".")]


def conforms(words, folder):
    """True when words are a non-empty leading part of folder, then only allowed helper words."""
    k = 0
    while k < len(words) and k < len(folder) and words[k] == folder[k]:
        k += 1
    return k > 0 and all(SUFFIX_WORD.match(w) for w in words[k:])


def check_file(path, root):
    text = open(path, encoding="utf-8", errors="replace").read()
    folder = folder_words(path, root)
    stack = []  # per open brace: the namespace words it opens, or None for another brace
    blocks = []  # per open namespace brace: [start of its body, report or None]
    reports = []
    for match in TOKEN.finditer(text):
        if match.group("ns"):
            if match.group("end") == "=":
                continue  # an alias
            name = re.sub(r"\s+|inline", "", match.group("name") or "")
            words = [w for frame in stack if frame for w in frame]
            if not name:
                stack.append(["<anonymous>"])
                blocks.append(None)
                continue
            own = name.split("::")
            full = [w for w in words if w != "<anonymous>"] + own
            report = None
            if not conforms(full, folder) and full[0] != "std":
                line = text.count("\n", 0, match.start()) + 1
                expected = "::".join(folder) or "(none)"
                report = f"{path}:{line}: namespace '{'::'.join(full)}' does not follow the folder ('{expected}')"
            stack.append(own)
            blocks.append([match.end(), report])
        elif match.group("open"):
            stack.append(None)
        elif match.group("close"):
            if stack and stack.pop() is not None:
                block = blocks.pop()
                if block and block[1] and not only_declares_ahead(text[block[0] : match.start()]):
                    reports.append(block[1])
    return sorted(reports, key=lambda r: int(r.split(":")[1]))


def main():
    parser = argparse.ArgumentParser(description="Checks that namespaces follow the folders.")
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    parser.add_argument("paths", nargs="*")
    args = parser.parse_args()
    root = os.path.abspath(args.root)
    paths = [os.path.join(root, p) for p in (args.paths or ["src", "server", "app"])]
    files = []
    for top in paths:
        if os.path.isfile(top):
            files.append(top)
            continue
        for folder, _, names in os.walk(top):
            if "fixtures" in os.path.relpath(folder, root).split(os.sep):
                continue
            files += [os.path.join(folder, n) for n in names if n.endswith(EXTENSIONS)]
    reports = []
    for path in sorted(files):
        reports += check_file(path, root)
    for report in reports:
        print(os.path.relpath(report, root))
    if reports:
        print(f"namespace-check: {len(reports)} namespace blocks do not follow their folders in {len(files)} files")
        return 1
    print(f"namespace-check: the namespaces of {len(files)} files follow their folders")
    return 0


if __name__ == "__main__":
    sys.exit(main())
