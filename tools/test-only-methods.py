#!/usr/bin/env python3
"""Prints the public methods declared in src/ headers that only tests call.

A method counts as called by the program when its name appears anywhere in
src/, sdk/, platform/, sim/, tools/ or bench/ other than its own declaration
and its out-of-line definition. Overrides and event handlers are left out:
Qt calls them. The match is by name, so a method that shares its name with
another one the program calls is not listed; the list errs towards silence.

Usage: tools/test-only-methods.py [top of the checkout]
Exits 1 when the list is not empty.
"""
import os
import re
import subprocess
import sys

TOP = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..')
PROGRAM = ['src', 'sdk', 'platform', 'sim', 'tools', 'bench']

CLASS = re.compile(r'^\s*(class|struct)\s+(?:\w+\s+)?(\w+)\b[^;]*$')
ACCESS = re.compile(r'^\s*(public|private|protected|signals|Q_SIGNALS)\s*(slots|Q_SLOTS)?\s*:')
DECLARATION = re.compile(
    r'^\s*(?:(?:static|virtual|inline|explicit|constexpr|Q_INVOKABLE)\s+)*'
    r'(?:[\w:<>,*&\s]+?\s+[*&]*)?(\w+)\s*\(')
NOT_METHODS = {'operator', 'if', 'return', 'Q_PROPERTY', 'Q_DECLARE_FLAGS', 'Q_ENUM'}


def headers():
    for root, _, names in os.walk(os.path.join(TOP, 'src')):
        for name in sorted(names):
            if name.endswith('.h'):
                yield os.path.join(root, name)


def public_methods(path):
    """(class, method) for each method declared under a plain public: label."""
    found = []
    depth = 0
    classes = []  # (depth at which the class opened, name, access)
    for line in open(path, encoding='utf-8', errors='replace'):
        code = line.split('//')[0]
        opened = CLASS.match(code)
        if opened and (depth == 0 or '{' in code):
            classes.append([depth, opened.group(2), 'public' if opened.group(1) == 'struct' else 'private'])
        access = ACCESS.match(code)
        if access and classes:
            classes[-1][2] = access.group(1) + (' slots' if access.group(2) else '')
        if classes and classes[-1][2] == 'public' and depth == classes[-1][0] + 1:
            declared = DECLARATION.match(code)
            if declared and 'override' not in code and not re.search(r'\w*[Ee]vent\s*\(', code):
                name = declared.group(1)
                if name not in NOT_METHODS and name != classes[-1][1]:
                    found.append((classes[-1][1], name))
        depth += code.count('{') - code.count('}')
        while classes and '}' in code and depth <= classes[-1][0]:
            classes.pop()
    return found


def grep(name, folders, files_only=False):
    args = ['git', '-C', TOP, 'grep', '-n', '-w', name, '--'] + folders
    if files_only:
        args[4] = '-l'
    return subprocess.run(args, capture_output=True, text=True).stdout.splitlines()


def main():
    listed = []
    for path in headers():
        rel = os.path.relpath(path, TOP)
        for cls, name in sorted(set(public_methods(path))):
            definition = re.compile(r'^[^:]+\.cpp:\d+:\S.*\b' + re.escape(cls) + '::' + re.escape(name) + r'\s*\(')
            uses = [hit for hit in grep(name, PROGRAM) if not definition.match(hit)]
            uses = [hit for hit in uses
                    if not (hit.startswith(rel + ':') and DECLARATION.match(hit.split(':', 2)[2]))]
            if uses:
                continue
            tests = grep(name, ['tests'], files_only=True)
            if tests:
                listed.append(f'{rel}: {cls}::{name} ({len(tests)} test files)')
    print('\n'.join(listed))
    print(f'{len(listed)} public methods only tests call', file=sys.stderr)
    return 1 if listed else 0


if __name__ == '__main__':
    sys.exit(main())
