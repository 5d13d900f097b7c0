#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Ambrelune authors
# SPDX-License-Identifier: MIT
# Checks that every file of the package's build was compiled with each
# hardening option Debian's build flags give on this release, as debian/rules
# asks (-fstack-protector-strong; on Debian 13 also -fstack-clash-protection
# and -fcf-protection), then runs hardening-check on the packaged program.
# What that can see in a program this small must be there: position-independent
# code, the stack protector, read-only relocations and immediate binding. What
# it cannot judge here, it reports, and that is not required:
# - stack clash protection shows only in a function whose frame exceeds a
#   page, and the program has none: "unknown" even where Debian's build flags
#   give -fstack-clash-protection (Debian 13);
# - Fortify Source: the program's only fortifiable calls, memcpy and memset,
#   are given sizes known only at run time, so none takes the checked form;
# - control flow integrity is marked on a program only when every object
#   linked into it carries the x86 IBT and SHSTK marking, and Debian's glibc
#   start files (Scrt1.o, crti.o, crtn.o) carry none, even where the build
#   flags give -fcf-protection (Debian 13);
# - branch protection is AArch64's (Debian 13's hardening-check asks on every
#   architecture).
set -eu

package_dir=$1
program=$package_dir/root/usr/bin/ambrelune
status=0

maint_options=$(sed -n 's/^export DEB_BUILD_MAINT_OPTIONS *= *//p' "$package_dir/ambrelune/debian/rules")
flags=$(DEB_BUILD_MAINT_OPTIONS=$maint_options dpkg-buildflags --get CXXFLAGS | tr ' ' '\n' | grep -E '^-f(stack|cf)-')
# Compiler commands that make objects, not the preprocessor runs of moc's
# setup: /usr/bin/c++, or the compiler named with the architecture, as
# forky's debhelper gives it to CMake.
compiles=$(grep -E '/usr/bin/([a-z0-9_]+-linux-[a-z0-9_]+-)?(c|g)\+\+ .* -c ' "$package_dir/build.log" \
    | grep -v -- ' -E ' || true)
[ -n "$compiles" ] || { echo "FAIL: no compiler command in the build log" >&2; exit 1; }
for flag in $flags; do
    without=$(echo "$compiles" | grep -v -E -- " $flag( |\$)" || true)
    if [ -n "$without" ]; then
        echo "FAIL: compiled without $flag:" >&2
        echo "$without" >&2
        status=1
    fi
done
echo "Every file was compiled with: $(echo "$flags" | paste -s -d " ")"

report=$(hardening-check --verbose "$program" || true)
echo "$report"

for feature in "Position Independent Executable" "Stack protected" "Read-only relocations" "Immediate binding"; do
    if ! echo "$report" | grep -q "^ $feature: yes"; then
        echo "FAIL: $feature not found" >&2
        status=1
    fi
done
[ "$status" -eq 0 ] && echo "PASS: hardening"
exit "$status"
