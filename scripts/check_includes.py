"""Compiles each named source by itself (syntax only) with its target's flags; see check-includes.sh."""
import concurrent.futures
import json
import os
import re
import shlex
import subprocess
import sys

root, build, names = sys.argv[1], sys.argv[2], sys.argv[3:]
entries = json.load(open(os.path.join(build, "compile_commands.json")))


def target_of_output(args):
    match = re.search(r"CMakeFiles/([^/]+)\.dir/", args[args.index("-o") + 1])
    return match.group(1) if match else None


def plain_flags(args):
    """The compiler and its flags, without the input, the output and the dependency file."""
    kept, skip = [args[0]], False
    for arg in args[1:]:
        if skip:
            skip = False
        elif arg in ("-o", "-c", "-MF", "-MT", "-MQ"):
            skip = True
        elif arg == "-MD" or arg.endswith((".cpp", ".cxx", ".cc")):
            pass
        else:
            kept.append(arg)
    return kept


flags_of_target, target_of_source = {}, {}
for entry in entries:
    args = entry.get("arguments") or shlex.split(entry["command"])
    target = target_of_output(args)
    if not target:
        continue
    flags_of_target.setdefault(target, (plain_flags(args), entry["directory"]))
    source = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
    if source.endswith(".cpp"):
        target_of_source[source] = target
# In a unity build the batches name the sources they include.
for directory, _, batch_files in os.walk(build):
    match = re.search(r"CMakeFiles/([^/]+)\.dir/Unity$", directory)
    if not match:
        continue
    for batch in batch_files:
        for line in open(os.path.join(directory, batch), errors="replace"):
            included = re.match(r'\s*#include\s+"(.+\.cpp)"', line)
            if included:
                target_of_source[os.path.realpath(included.group(1))] = match.group(1)


def sources_for(name):
    """A changed header is checked through the source named after it."""
    path = os.path.realpath(os.path.join(root, name))
    if path.endswith(".h"):
        path = path[:-2] + ".cpp"
    return [path] if path in target_of_source else []


def check(source):
    flags, directory = flags_of_target[target_of_source[source]]
    result = subprocess.run(flags + ["-fsyntax-only", source], cwd=directory,
                            capture_output=True, text=True)
    return source, result.returncode, result.stderr


sources = sorted({s for name in names for s in sources_for(name)})
failed = 0
with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
    for source, code, errors in pool.map(check, sources):
        if code != 0:
            failed += 1
            first = next((l for l in errors.splitlines() if "error:" in l), errors.strip()[:300])
            print(f"alone {os.path.relpath(source, root)}: {first}")
print(f"check-includes: {len(sources)} sources compiled by themselves, {failed} failed")
sys.exit(1 if failed else 0)
