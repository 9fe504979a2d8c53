#!/usr/bin/env python3
"""Plants faults in the program one at a time and runs every test against each.

Each fault is a small change of one line of src/: a comparison turned round, a
limit off by one, a constant changed, a flag, colour group or format swapped, a
call left out. A fault that no test catches is printed with its place; the
summary counts them. The program is copied from the last commit into
build-faults/ (one copy a worker), so the working tree is never touched.
"""
import argparse
import json
import os
import queue
import random
import re
import shutil
import subprocess
import sys
import threading
import time

# Operators that read a changed line differently; each is tried wherever it matches.
SWAPS = [
    (r" < ", " <= "), (r" <= ", " < "), (r" > ", " >= "), (r" >= ", " > "),
    (r" == ", " != "), (r" != ", " == "), (r" && ", " || "), (r" \|\| ", " && "),
    (r" \+ ", " - "), (r" - ", " + "), (r"\btrue\b", "false"), (r"\bfalse\b", "true"),
    (r"\+\+", "--"), (r"\bif \(!", "if ("),
    (r"AlignLeft", "AlignRight"), (r"AlignHCenter", "AlignLeft"), (r"AlignCenter", "AlignLeft"),
    (r"AlignTop", "AlignVCenter"), (r"PlainText", "AutoText"), (r"ShortFormat", "LongFormat"),
    (r"LongFormat", "ShortFormat"), (r"PreciseTimer", "CoarseTimer"),
    (r"QPalette::Inactive", "QPalette::Active"), (r"QPalette::Disabled", "QPalette::Active"),
    (r"QPalette::Window\b", "QPalette::Base"), (r"QPalette::WindowText", "QPalette::Text"),
    (r"QPalette::Base\b", "QPalette::Window"), (r"Qt::StrongFocus", "Qt::NoFocus"),
    (r"Qt::TabFocus", "Qt::NoFocus"), (r"Qt::ClickFocus", "Qt::NoFocus"),
    (r"Qt::NoFocus", "Qt::StrongFocus"), (r"\bmin\(", "max("), (r"\bmax\(", "min("),
    (r"\bfront\(\)", "back()"), (r"\bback\(\)", "front()"),
]
NUMBER = re.compile(r"(?<![\w.])(\d+)(?![\w.])")
CALL = re.compile(r"^\s*[\w:>.\-\[\]()]+(\(.*\))?;\s*$")
DECLARATION = re.compile(r"^\s*(const|auto|int|bool|double|float|std::|QString|char)\b")


def faults_in(text):
    """Every fault of one file: (line index, changed line, what changed)."""
    faults = []
    in_comment = False
    for i, line in enumerate(text.split("\n")):
        s = line.strip()
        if in_comment:
            in_comment = "*/" not in s
            continue
        if s.startswith("/*"):
            in_comment = "*/" not in s
            continue
        if not s or s.startswith(("//", "#")) or "static_assert" in s:
            continue
        if "virtual" in s and s.endswith("= 0;"):
            continue
        code = line if '"' in line else line.split("//")[0]
        for pattern, replacement in SWAPS:
            for m in re.finditer(pattern, code):
                changed = line[:m.start()] + replacement + line[m.end():]
                faults.append((i, changed, f"{pattern.strip()} -> {replacement.strip()}"))
        for m in NUMBER.finditer(code):
            if code[:m.start()].count('"') % 2:
                continue
            n = int(m.group(1))
            others = [n + 1] if n == 0 else [n + 1, n - 1] if n <= 20 else [n // 2, n + n // 10]
            for k in others:
                faults.append((i, line[:m.start()] + str(k) + line[m.end():], f"{n} -> {k}"))
        if (CALL.match(line) and "(" in s and not s.startswith(("return", "}"))
                and not DECLARATION.match(line)):
            faults.append((i, "", "call left out"))
    return faults


def choose(root, files, per_file, seed):
    rnd = random.Random(seed)
    chosen = []
    for name in files:
        text = open(os.path.join(root, name), encoding="utf-8").read()
        faults = faults_in(text)
        rnd.shuffle(faults)
        lines = text.split("\n")
        for i, changed, what in faults[:per_file]:
            chosen.append({"file": name, "line": i, "old": lines[i], "new": changed, "what": what})
    return chosen


def run(args, cwd, timeout, env=None):
    try:
        done = subprocess.run(args, cwd=cwd, capture_output=True, text=True, timeout=timeout, env=env)
        return done.returncode, done.stdout + done.stderr
    except subprocess.TimeoutExpired:
        return None, ""


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("files", nargs="*", help="source files (default: every file of src/)")
    parser.add_argument("--per-file", type=int, default=12, help="faults drawn from each file")
    parser.add_argument("--seed", type=int, default=1, help="which faults are drawn")
    parser.add_argument("--workers", type=int, default=3, help="copies built and tested at once")
    parser.add_argument("--list", action="store_true", help="only print the faults drawn")
    parser.add_argument("--results", help="write one JSON line a fault to this file")
    options = parser.parse_args()

    root = subprocess.run(["git", "rev-parse", "--show-toplevel"], capture_output=True,
                          text=True, check=True).stdout.strip()
    files = options.files or subprocess.run(["git", "ls-files", "src/*.cpp", "src/*.h"], cwd=root,
                                            capture_output=True, text=True).stdout.split()
    faults = choose(root, files, options.per_file, options.seed)
    if options.list:
        for f in faults:
            print(f"{f['file']}:{f['line'] + 1}: {f['what']}: {f['new'].strip() or '(left out)'}")
        return 0

    todo = queue.Queue()
    for f in faults:
        todo.put(f)
    lock = threading.Lock()
    results = []
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    out = open(options.results, "w") if options.results else None

    def worker(k):
        copy = os.path.join(root, "build-faults", f"copy-{k}")
        shutil.rmtree(copy, ignore_errors=True)
        os.makedirs(copy)
        archive = subprocess.run(["git", "archive", "HEAD"], cwd=root, capture_output=True, check=True)
        subprocess.run(["tar", "-x", "-C", copy], input=archive.stdout, check=True)
        build = os.path.join(copy, "build")
        run(["cmake", "-S", copy, "-B", build, "-DCMAKE_BUILD_TYPE=Debug"], copy, 600)
        code, log = run(["cmake", "--build", build, "-j4"], copy, 1800)
        if code != 0:
            print(f"copy {k}: the program does not build\n{log[-3000:]}", file=sys.stderr)
            return
        code, log = run(["ctest", "-j6", "--timeout", "120"], build, 900, env)
        if code != 0:
            print(f"copy {k}: the tests fail without a fault\n{log[-3000:]}", file=sys.stderr)
            return
        while True:
            try:
                fault = todo.get_nowait()
            except queue.Empty:
                return
            path = os.path.join(copy, fault["file"])
            original = open(path, encoding="utf-8").read()
            lines = original.split("\n")
            lines[fault["line"]] = fault["new"]
            with open(path, "w", encoding="utf-8") as f:
                f.write("\n".join(lines))
            code, log = run(["cmake", "--build", build, "-j4"], copy, 1800)
            if code != 0:
                fault["result"] = "does not build"
            else:
                code, log = run(["ctest", "-j6", "--timeout", "120", "--stop-on-failure"], build,
                                900, env)
                fault["result"] = "survived" if code == 0 else "caught"
                fault["failed"] = re.findall(r"\d+ - (\S+) \(", log)[:5]
            with open(path, "w", encoding="utf-8") as f:
                f.write(original)
            with lock:
                results.append(fault)
                if out:
                    out.write(json.dumps(fault, ensure_ascii=False) + "\n")
                    out.flush()
                if fault["result"] == "survived":
                    print(f"survived {fault['file']}:{fault['line'] + 1}: {fault['what']}: "
                          f"{fault['new'].strip() or '(left out)'}", flush=True)

    threads = [threading.Thread(target=worker, args=(k,)) for k in range(options.workers)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    built = [r for r in results if r["result"] != "does not build"]
    survived = [r for r in built if r["result"] == "survived"]
    print(f"{len(faults)} faults drawn, {len(built)} built: {len(built) - len(survived)} caught, "
          f"{len(survived)} survived")
    return 1 if survived or len(results) < len(faults) else 0


if __name__ == "__main__":
    sys.exit(main())
