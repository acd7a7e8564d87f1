#!/bin/sh
# Every line tornal --batch --format=json writes is read by a JSON parser (Python's, strict
# UTF-8), on inputs that try its escaping: file names and quoted text with quotes, backslashes,
# control characters and bytes that are not UTF-8. Status 77 (skipped) without python3.
command -v python3 >/dev/null 2>&1 || exit 77
tornal=$1
dir=$(mktemp -d) || exit 1
trap 'rm -rf "$dir"' EXIT
odd=$(printf '%s/a"b\\c\tnl\001\377.txt' "$dir")
printf '1 -3 2\n\n1 4 18 40 91 120 162 108 81\n3\n0\nx^2 + 1\n1e-3 x^30 - 1\n' > "$dir/plain.txt"
printf '1 "q"\n1 \\ 2\n1 \001\n1 \377\376\n2x x\nx^31\n0x1.8p+1 1\n' > "$odd"
"$tornal" --batch --format=json -e 'x - "1"' -e '-0.5*x^2 + 3' "$dir/plain.txt" "$odd" \
  > "$dir/out.jsonl"
status=$?
[ "$status" -eq 65 ] || { echo "status $status, not 65"; exit 1; }
python3 - "$dir/out.jsonl" <<'PY'
import json, sys
count = 0
with open(sys.argv[1], 'rb') as f:
    for number, raw in enumerate(f, 1):
        text = raw.decode('utf-8')  # strict: fails on any byte that is not UTF-8
        record = json.loads(text, parse_constant=lambda c: sys.exit('line %d: %s' % (number, c)))
        keys = list(record)
        assert keys[:2] == ['file', 'line'], (number, keys)
        if record['outcome'] == 'error':
            assert keys == ['file', 'line', 'outcome', 'message'], (number, keys)
            assert isinstance(record['message'], str)
        else:
            assert keys == ['file', 'line', 'degree', 'outcome', 'roots'], (number, keys)
            assert record['outcome'] in ('solved', 'fallback', 'constant', 'zero'), record
            assert len(record['roots']) == (record['degree']
                                            if record['outcome'] in ('solved', 'fallback') else 0)
            for root in record['roots']:
                assert list(root) == ['re', 'im', 'radius', 'multiplicity', 'test', 'method']
                assert root['radius'] is None or root['radius'] >= 0, root
                assert root['test'] in ('R', 'I', 'E') and len(root['method']) == 5, root
        count += 1
assert count == 15, count
PY
