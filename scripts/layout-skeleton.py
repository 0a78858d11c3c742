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
            pages[page] = {'texts': [], 'fields': [], 'links': []}
        elif words[0] == 'text':
            row, col = int(words[1]), int(words[2])
            pages[page]['texts'].append((row, col, unquote(s)))
        elif words[0] == 'field':
            row, col, ftype, width, name = int(words[1]), int(words[2]), words[3], int(words[4]), words[5]
            link = any(w.startswith('link=') for w in words[6:])
            if name == '-':
                continue
            if ftype == 'B' and link:
                # A line that only opens a supporting form with F6: the form
                # prints on its own.
                pages[page]['links'].append((row, name))
            else:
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
                and (mark + 1 == len(text) or text[mark + 1] == ' '):
            text = (text[:mark] + ' ' + text[mark + 1:]).rstrip()
    return text


FRAME = False   # Graphic pages: every line between the frame's sides


def make_row(texts=(), items=()):
    row = Row()
    if FRAME:
        row.put_text(1, '\u2502')
        row.put_text(80, '\u2502')
    for col, text in texts:
        row.put_text(col, text)
    row.items += list(items)
    return row


def line(texts=(), items=()):
    return make_row(texts, items).render()


def rule(left, right):
    return ['|' + left + '\u2500' * 78 + right] if FRAME else ['|' + '_' * 80]


def segment(page, with_text=True):
    rows = {}
    field_cols = {}
    for row, col, ftype, width, name in page['fields']:
        field_cols.setdefault(row, []).append(col)
    title = None
    link_rows = {row for row, name in page['links']}
    for row, col, text in page['texts']:
        if row == 2:
            title = (col, text)
            continue
        if row in link_rows or re.search(r'[Pp]ress F6|^itemized deductions were limited', text):
            continue
        text = clean_caption(text, col, field_cols.get(row, []))
        text = re.sub(r'\s*\(F6:[^)]*\)', '', text)
        # The note that leads to the allocation schedule on screen.
        text = text.replace('Wages from more than one employer, or days worked outside New York State:',
                            'Wages earned partly outside New York State: see the allocation schedule attached.')
        if text.strip() in ('C', 'O', ''):
            continue
        rows.setdefault(row, make_row()).put_text(col, text)
    for row, col, ftype, width, name in page['fields']:
        # Amounts print a place wider than the screen shows them.
        pw = printed_width(ftype, width)
        rows.setdefault(row, make_row()).items.append((min(col, 81 - pw - (1 if FRAME else 0)), '[' + name + ']', pw))
    if not rows:
        return title, []
    first, last = 3, max(rows)
    lines = []
    for r in range(first, last + 1):
        lines += rows[r].render(with_text) if r in rows else make_row().render()
    # Drop leading empty lines.
    while lines and lines[0] == make_row().render()[0]:
        lines.pop(0)
    return title, lines


KEYWORD_WIDTHS = {'NAME': 52, 'SSN': 11, 'TPDATE': 8, 'TSDATE': 8, 'PREPDATE': 8, 'PNAM': 30, 'PACSZ': 68,
                  'PSSN': 11, 'PEID': 11, 'PPH': 12}


def kw(name):
    return '{' + name + ' ' * (KEYWORD_WIDTHS[name] - len(name) - 2) + '}'


def kw_item(col, name):
    return (col, '{' + name + '}', KEYWORD_WIDTHS[name])


def keywords_only(line):
    text = line[1:]
    return re.sub(r'[^{}]+(?=\{|$)', lambda m: ' ' * len(m.group(0)), text).rstrip()


def printed_count(lines):
    return sum(1 for l in lines if l.startswith('|'))


def page_statement(number, lines):
    # A page without fields (the signature block alone) would be left out by
    # the engine's empty-page test: it prints always.
    has_field = any(re.search(r'(?<!\\)[\[<]', l[1:]) for l in lines)
    return 'page %d' % number + ('' if has_field else ' always')


def bottom():
    return ['|\u2514' + '\u2500' * 78 + '\u2518'] if FRAME else []


def main():
    path, form_id = sys.argv[1], sys.argv[2]
    sign = '--sign' in sys.argv
    graphic = '--graphic' in sys.argv
    number = int(re.search(r'form(\d+)', path).group(1))
    pages = read_screen(path)
    skip = [int(a.split('=')[1]) for a in sys.argv if a.startswith('--skip-page=')]
    omitted = [name for n in sorted(pages) for row, name in pages[n]['links']]
    for n in skip:
        omitted += [f[4] for f in pages[n]['fields']]
        del pages[n]
    out = ['# %s: the printed form, written from its screen.' % form_id, 'form %d' % number, '']
    if omitted:
        out += ['# Lines that open supporting forms (they print on their own) and the',
                '# preparer block of the return (the signature block prints it through',
                '# the preparer keywords, from the return or the system configuration).']
        for i in range(0, len(omitted), 6):
            out.append('omit ' + ' '.join(omitted[i:i + 6]))
        out.append('')
    modes = ['draft'] + ([] if '--no-data' in sys.argv else ['data']) + (['graphic'] if graphic else [])
    global FRAME
    for mode in modes:
        FRAME = mode == 'graphic'
        out += ['section ' + mode, '']
        page_no = 1
        body = []

        def heading(n):
            if mode == 'data':
                return ['|', '|'] + line([], [kw_item(10, 'NAME'), kw_item(67, 'SSN')]) + ['|']
            left = '%s   1994' % form_id
            top = ['|\u250c' + '\u2500' * 78 + '\u2510'] if FRAME else []
            return top + line([(2, left), (72, 'Page %d' % n)]) + \
                line([(2, 'Name(s)'), (63, 'SSN')], [kw_item(10, 'NAME'), kw_item(67, 'SSN')]) + \
                rule('\u251c', '\u2524')

        current = heading(page_no)
        last_title = None
        for number_ in sorted(pages):
            title, lines = segment(pages[number_], mode != 'data')
            if not lines:
                continue
            block = line()
            if mode != 'data' and title and title[1].strip() != last_title:
                last_title = title[1].strip()
                parts = [p for p in re.split(r'\s{2,}', last_title) if p not in (form_id, '1994')]
                heading_text = '   '.join(parts)
                if FRAME and len(block) and number_ != min(pages):
                    block = rule('\u251c', '\u2524')
                block += line([((80 - len(heading_text)) // 2 + 1, heading_text)])
                block += line()
            elif mode == 'data':
                block += ['|', '|']
            block += lines
            if printed_count(current) + printed_count(block) > PAGE_LINES - 2:
                out += [page_statement(page_no, current)] + current + bottom() + ['']
                page_no += 1
                current = heading(page_no)
            current += block
        if sign:
            texts = [[(2, 'Your signature  ______________________________________   Date')],
                     [(2, 'Spouse\'s signature  __________________________________   Date')],
                     [(2, 'Paid preparer\'s signature  ___________________________   Date')],
                     [(2, 'Firm\'s name (or yours if self-employed)')],
                     [(2, 'Address')],
                     [(2, 'Preparer\'s SSN'), (31, 'Firm\'s EIN'), (56, 'Telephone')]]
            items = [[kw_item(64, 'TPDATE')], [kw_item(64, 'TSDATE')], [kw_item(64, 'PREPDATE')], [kw_item(43, 'PNAM')],
                     [kw_item(11, 'PACSZ')], [kw_item(18, 'PSSN'), kw_item(43, 'PEID'), kw_item(67, 'PPH')]]
            sig = line() + (line() if mode == 'data' else rule('\u251c', '\u2524'))
            for t, i in zip(texts, items):
                sig += line(t if mode != 'data' else [], i)
            if printed_count(current) + printed_count(sig) > PAGE_LINES - (1 if FRAME else 0):
                out += [page_statement(page_no, current)] + current + bottom() + ['']
                page_no += 1
                current = heading(page_no)
            current += sig
        out += [page_statement(page_no, current)] + current + bottom() + ['']
    sys.stdout.write('\n'.join(out).rstrip('\n') + '\n')


if __name__ == '__main__':
    main()
