"""tools/check_texts.py: on a fixture with one of each fault it reports exactly those faults (and
nothing for the forms that must pass); on the shipped texts it reports nothing new."""
import os
import subprocess
import sys
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CHECKER = os.path.join(ROOT, 'tools', 'check_texts.py')
FIXTURE = os.path.join(ROOT, 'tests', 'data', 'check_texts_fixture.tsv')


def run(*args):
    return subprocess.run([sys.executable, CHECKER] + list(args), capture_output=True, text=True, cwd=ROOT)


class Checker(unittest.TestCase):
    def test_fixture_faults(self):
        r = run('--fixture', FIXTURE)
        self.assertEqual(r.returncode, 1, r.stderr)
        found = set()
        for line in r.stdout.splitlines():
            if line.count('\t') >= 3:
                kind, key, rule = line.split('\t')[:3]
                found.add((kind, 'phrase' if key.startswith('phrase ') else key, rule))
        want = {
            ('chart', 'bad-traditional', 'traditional'),
            ('mobile', 'bad-ascii', 'ascii-punct'),
            ('dream', 'bad-doubled', 'doubled-punct'),
            ('omen', 'bad-blank-before', 'stray-blank'),
            ('omen', 'bad-blank-number', 'stray-blank'),
            ('dream', 'bad-blank-sentence', 'stray-blank'),
            ('number', 'bad-foretelling', 'foretelling'),
            ('dream', 'bad-infidelity', 'foretelling'),
            ('dream', 'bad-infidelity', 'saying'),
            ('shuli81', 'bad-family', 'foretelling'),
            ('mobile', 'phrase', 'repeated'),
            ('dream', 'bad-saying', 'saying'),
            ('birthday', 'joined/217', 'halves-repeat'),
            ('birthday', 'joined/301', 'mixed-punct'),
        }
        self.assertEqual(found, want, r.stdout)

    def test_shipped_texts_have_no_new_finding(self):
        r = run()
        self.assertEqual(r.returncode, 0, r.stdout + r.stderr)


if __name__ == '__main__':
    unittest.main()
