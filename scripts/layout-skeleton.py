#!/usr/bin/env python3
"""Writes a first draft of a form's print layout source from its screen source.

    scripts/layout-skeleton.py data/screens/form04_it112r.scr "IT-112-R" [--sign] [--graphic]

The screen's pages become sections of the printed pages (its row 2 title as a
heading), every text at its column and every named field at its column;
captions lose the "C" that marks a computed line on screen.  The Data section
places the same fields where the Draft page prints them.  The result is a
starting point for the author, who then writes the form's own heading,
identification and signature blocks and reads every line against the form.
"""
import re
import sys

PAGE_LINES = 66


def printed_width(ftype, width):
    if ftype == 'B':
        return 1
    if ftype == 'Y':
        return 3
    if ftype in '$Z':
        return width + 1
    return width


def unquote(rest):
    out = []
    for m in re.finditer(r'"((?:[^"\\]|\\.)*)"', rest):
        t = m.group(1)
        t = re.sub(r'\\x([0-9A-Fa-f]{2})', lambda h: bytes([int(h.group(1), 16)]).decode('cp437'), t)
        t = t.replace('\\"', '"').replace('\\\\', '\\')
        out.append(t)
    return ''.join(out)


def read_screen(path):
    pages = {}
    page = None
    for raw in open(path, encoding='utf-8'):
        line = raw.rstrip('\n')
        s = line.strip()
        if not s or s.startswith('#'):
            continue
        words = s.split()
        if words[0] == 'page':
            page = int(words[1])
            pages[page] = {'texts': [], 'fields': []}
        elif words[0] == 'text':
            row, col = int(words[1]), int(words[2])
            pages[page]['texts'].append((row, col, unquote(s)))
        elif words[0] == 'field':
            row, col, ftype, width, name = int(words[1]), int(words[2]), words[3], int(words[4]), words[5]
            if name != '-':
                pages[page]['fields'].append((row, col, ftype, width, name))
    return pages


def escape(text):
    return re.sub(r'([\[\]{}<>\\])', r'\\\1', text)


class Row:
    """One printed line: text by column plus placed items."""

    def __init__(self):
        self.chars = {}
        self.items = []   # (column, source token, printed width)

    def put_text(self, col, text):
        for i, ch in enumerate(text):
            if col + i <= 80:
                self.chars[col + i] = ch

    def render(self, with_text=True):
        lines = []
        text = ''
        if with_text and self.chars:
            last = max(self.chars)
            text = ''.join(escape(self.chars.get(c, ' ')) if c in self.chars else ' ' for c in range(1, last + 1))
        # Items go on the text line where they fit, else on "+" lines.
        base = list(text)
        extra = []
        for col, token, width in sorted(self.items):
            span = max(len(token), width)
            padded = token if len(token) >= width else token[:-1] + ' ' * (width - len(token)) + token[-1]
            target = None
            candidates = [base] + extra
            for cand in candidates:
                region = cand[col - 1: col - 1 + span]
                if len(cand) < col - 1 or all(c == ' ' for c in region):
                    nxt = ''.join(cand[col - 1 + span:]).strip()
                    if cand is base and len(cand) > col - 1 + span and cand[col - 1 + span] != ' ' and nxt:
                        continue
                    target = cand
                    break
            if target is None:
                target = []
                extra.append(target)
            while len(target) < col - 1 + span:
                target.append(' ')
            target[col - 1: col - 1 + span] = list(padded)
        out = ['|' + ''.join(base).rstrip()]
        out += ['+' + ''.join(e).rstrip() for e in extra]
        return out


def clean_caption(text, col, field_cols):
    """Drops the computed-line mark three columns left of a field."""
    for fc in field_cols:
        mark = fc - 3 - col
        if 0 <= mark < len(text) and text[mark] in 'CO' and (mark == 0 or text[mark - 1] == ' ') \
                and text[mark + 1:].strip() == '':
            text = text[:mark].rstrip()
    return text


def segment(page, with_text=True):
    rows = {}
    field_cols = {}
    for row, col, ftype, width, name in page['fields']:
        field_cols.setdefault(row, []).append(col)
    title = None
    for row, col, text in page['texts']:
        if row == 2:
            title = (col, text)
            continue
        text = clean_caption(text, col, field_cols.get(row, []))
        if text.strip() in ('C', 'O', ''):
            continue
        rows.setdefault(row, Row()).put_text(col, text)
    for row, col, ftype, width, name in page['fields']:
        # Amounts print a place wider than the screen shows them.
        pw = printed_width(ftype, width)
        rows.setdefault(row, Row()).items.append((min(col, 81 - pw), '[' + name + ']', pw))
    if not rows:
        return title, []
    first, last = 3, max(rows)
    lines = []
    for r in range(first, last + 1):
        lines += rows[r].render(with_text) if r in rows else ['|']
    # Drop leading empty lines.
    while lines and lines[0] == '|':
        lines.pop(0)
    return title, lines


KEYWORD_WIDTHS = {'NAME': 52, 'SSN': 11, 'TPDATE': 8, 'TSDATE': 8, 'PREPDATE': 8, 'PNAM': 30, 'PACSZ': 68,
                  'PSSN': 11, 'PEID': 11, 'PPH': 12}


def kw(name):
    return '{' + name + ' ' * (KEYWORD_WIDTHS[name] - len(name) - 2) + '}'


def keywords_only(line):
    text = line[1:]
    return re.sub(r'[^{}]+(?=\{|$)', lambda m: ' ' * len(m.group(0)), text).rstrip()


def printed_count(lines):
    return sum(1 for l in lines if l.startswith('|'))


def main():
    path, form_id = sys.argv[1], sys.argv[2]
    sign = '--sign' in sys.argv
    graphic = '--graphic' in sys.argv
    number = int(re.search(r'form(\d+)', path).group(1))
    pages = read_screen(path)
    out = ['# %s: the printed form, written from its screen.' % form_id, 'form %d' % number, '']
    modes = ['draft'] + ([] if '--no-data' in sys.argv else ['data']) + (['graphic'] if graphic else [])
    for mode in modes:
        out += ['section ' + mode, '']
        page_no = 1
        body = []

        def heading(n):
            if mode == 'data':
                return ['|', '|', '+' + ' ' * 27 + kw('NAME'), '|', '+' + ' ' * 27 + kw('SSN'), '|']
            left = '%s   1994' % form_id
            return ['|' + left + ' ' * max(1, 72 - len(left)) + 'Page %d' % n,
                    '|Name(s) as shown on return ' + kw('NAME'),
                    '|Social security number     ' + kw('SSN'),
                    '|' + '_' * 80]

        current = heading(page_no)
        last_title = None
        for number_ in sorted(pages):
            title, lines = segment(pages[number_], mode != 'data')
            if not lines:
                continue
            block = ['|']
            if mode != 'data' and title and title[1].strip() != last_title:
                last_title = title[1].strip()
                parts = [p for p in re.split(r'\s{2,}', last_title) if p not in (form_id, '1994')]
                block.append('|' + escape('   '.join(parts)).center(80).rstrip())
                block.append('|')
            elif mode == 'data':
                block += ['|', '|']
            block += lines
            if printed_count(current) + printed_count(block) > PAGE_LINES - 2:
                out += ['page %d' % page_no] + current + ['']
                page_no += 1
                current = heading(page_no)
            current += block
        if sign:
            lines = ['|Your signature  ______________________________________   Date ' + kw('TPDATE'),
                     '|Spouse\'s signature  __________________________________   Date ' + kw('TSDATE'),
                     '|Paid preparer\'s signature  ___________________________   Date ' + kw('PREPDATE'),
                     '|Firm\'s name (or yours if self-employed)  ' + kw('PNAM'),
                     '|Address  ' + kw('PACSZ'),
                     '|Preparer\'s SSN  ' + kw('PSSN') + '  Firm\'s EIN  ' + kw('PEID') + '  Telephone  ' + kw('PPH')]
            sig = ['|', '|' + '_' * 80]
            sig += [('|' + keywords_only(l)) if mode == 'data' else l for l in lines]
            if printed_count(current) + printed_count(sig) > PAGE_LINES:
                out += ['page %d' % page_no] + current + ['']
                page_no += 1
                current = heading(page_no)
            current += sig
        out += ['page %d' % page_no] + current + ['']
    sys.stdout.write('\n'.join(out).rstrip('\n') + '\n')


if __name__ == '__main__':
    main()
