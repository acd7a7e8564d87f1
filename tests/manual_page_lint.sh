#!/bin/sh
# Fails on any warning groff gives about the manual page; status 77 (skipped) without groff.
command -v groff >/dev/null 2>&1 || exit 77
warnings=$(groff -man -ww -z "$1" 2>&1) || { printf '%s\n' "$warnings"; exit 1; }
[ -z "$warnings" ] || { printf '%s\n' "$warnings"; exit 1; }
