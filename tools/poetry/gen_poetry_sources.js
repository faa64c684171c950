// Writes the poetry corpus refdata/sources/poetry/<book>.tsv from the npm package chinese-poetry,
// in simplified characters: the texts go through OpenCC (Debian's opencc, config t2s.json), then
// through the reviewed hand corrections of corrections.tsv.
//
//   apt-get install opencc
//   cd tools/poetry && npm ci && node gen_poetry_sources.js [--out DIR]
//
// DIR defaults to refdata/sources/poetry, which also holds the two reviewed lists read here:
//   source_fixes.tsv  mends in the package's own text (a lost character, a stray mark, a cut
//                     author name), applied before the conversion;
//   corrections.tsv   the places where OpenCC's simplified form is wrong or not the form a name
//                     would use, applied after it.
// One file per book, columns book, section, title, author, dynasty, text; one poem per row. In
// text, "／" stands for a line break of the package (a stanza of 诗经, a couplet of 唐诗, a
// sentence of 宋词, a line of 楚辞). The files depend only on the package's version
// (package-lock.json pins it), on the conversion tables of OpenCC and on the two lists.
'use strict';
const childProcess = require('child_process');
const fs = require('fs');
const path = require('path');

const Dist = path.join(path.dirname(require.resolve('chinese-poetry/package.json')), 'dist');
const LineBreak = '／';
const Columns = ['book', 'section', 'title', 'author', 'dynasty', 'text'];

function readJson(rel) {
    return JSON.parse(fs.readFileSync(path.join(Dist, rel), 'utf8'));
}

// Half-width punctuation that slipped into the package's texts, and the Japanese middle dot of
// some tune names, in the full-width forms the rest of the texts use.
const Punctuation = {',': '，', ':': '：', ';': '；', '?': '？', '!': '！', '・': '·'};

function normalise(text) {
    return text.replace(/[,:;?!・]/g, c => Punctuation[c]).replace(/\s+/g, '');
}

// The package's 唐诗三百首 carries editorial notes on variant readings in brackets
// ("(明年 一作：年年)", some broken over two lines); they are no part of the poem.
function dropNotes(text) {
    return text.replace(/[（(][^（）()]*[)）]/g, '');
}

function joinLines(lines) {
    for (const l of lines) {
        if (l.includes(LineBreak))
            throw new Error('the line-break mark occurs in the package text: ' + l);
    }
    return lines.map(l => l.trim()).filter(l => l !== '').join(LineBreak);
}

// The first phrase of a text (up to the first punctuation mark), which names an untitled 词.
function firstPhrase(text) {
    return text.split(/[，。、；：？！／]/)[0];
}

function shijing() {
    return readJson('shijing/shijing.json').map(p => ({
        // 国风 by state ("国风·周南"); the odes and hymns by their part only (大雅, 周颂).
        section: p.chapter === '国风' ? p.chapter + '·' + p.section : p.chapter,
        title: p.title,
        author: '',
        dynasty: '先秦',
        text: joinLines(p.content),
    }));
}

// 屈原, 宋玉 and 景差 wrote before the Qin; the other authors of the anthology are of the Han.
const PreQin = new Set(['屈原', '宋玉', '景差']);

function chuci() {
    return readJson('chuci/chuci.json').map(p => ({
        section: p.section,
        title: p.title,
        author: p.author,
        dynasty: PreQin.has(p.author) ? '先秦' : '汉',
        text: joinLines(p.content),
    }));
}

function tangshi() {
    const rows = [];
    for (const group of readJson('mengxue/tangshisanbaishou.json').content) {
        for (const p of group.content) {
            // The package shortens a few long titles and gives the full one as subchapter,
            // which otherwise lists other titles ("甲 / 乙") or the place in a set ("·其二").
            const sub = p.subchapter || '';
            const full = sub.startsWith(p.chapter) && sub.length > p.chapter.length
                && !sub.includes('/') && !sub.includes('·其');
            rows.push({
                section: group.type,
                title: full ? sub : p.chapter,
                author: p.author,
                dynasty: '唐',
                text: dropNotes(joinLines(p.paragraphs)),
            });
        }
    }
    return rows;
}

function songci() {
    return readJson('songci/宋词三百首.json').map(p => {
        // "江神子・江城子": the tune the poem is printed under, then another name of it.
        const tune = normalise(p.rhythmic).split('·')[0];
        const text = joinLines(p.paragraphs);
        return {section: tune, title: tune + '·' + firstPhrase(normalise(text)), author: p.author,
                dynasty: '宋', text: text};
    });
}

const Numerals = '〇一二三四五六七八九';

function chineseNumber(n) {
    if (n < 10)
        return Numerals[n];
    const tens = Math.floor(n / 10), units = n % 10;
    return (tens > 1 ? Numerals[tens] : '') + '十' + (units ? Numerals[units] : '');
}

function lunyu() {
    const rows = [];
    for (const p of readJson('lunyu/lunyu.json')) {
        // One row per saying, numbered within its book ("学而", 第一章 …).
        const section = p.chapter.replace(/篇$/, '');
        p.paragraphs.forEach((t, i) => rows.push({
            section: section, title: '第' + chineseNumber(i + 1) + '章', author: '', dynasty: '先秦',
            text: t.trim(),
        }));
    }
    return rows;
}

const Books = [
    {file: 'shijing.tsv', book: '诗经', load: shijing},
    {file: 'chuci.tsv', book: '楚辞', load: chuci},
    {file: 'tangshi300.tsv', book: '唐诗三百首', load: tangshi},
    {file: 'songci300.tsv', book: '宋词三百首', load: songci},
    {file: 'lunyu.tsv', book: '论语', load: lunyu},
];
const Fields = ['section', 'title', 'author', 'text'];

// Rows of a reviewed list: '#' lines are comments, the first other line names the columns.
function readList(file, columns) {
    const lines = fs.readFileSync(file, 'utf8').split('\n').filter(l => l !== '' && !l.startsWith('#'));
    const header = lines.shift().split('\t');
    if (header.join('\t') !== columns.join('\t'))
        throw new Error(file + ': the columns must be ' + columns.join(', '));
    return lines.map((l, i) => {
        const cells = l.split('\t');
        if (cells.length !== columns.length)
            throw new Error(file + ': row ' + (i + 1) + ' has ' + cells.length + ' fields');
        return Object.fromEntries(columns.map((c, j) => [c, cells[j]]));
    });
}

function applySourceFixes(rows, book, fixes) {
    for (const f of fixes.filter(f => f.book === book)) {
        let n = 0;
        for (const row of rows) {
            if (!Fields.includes(f.field))
                throw new Error('source_fixes.tsv: no field ' + f.field);
            if (f.field === 'text') {
                const parts = row.text.split(f.package);
                n += parts.length - 1;
                row.text = parts.join(f.use);
            } else if (row[f.field] === f.package) { // a title or a name is mended whole
                row[f.field] = f.use;
                ++n;
            }
        }
        if (n === 0)
            throw new Error('source_fixes.tsv: ' + f.package + ' not found in ' + book);
    }
}

function opencc(strings) {
    const out = childProcess.execFileSync('opencc', ['-c', 't2s.json'],
                                          {input: strings.join('\n'), encoding: 'utf8', maxBuffer: 1 << 28});
    const result = out.replace(/\n$/, '').split('\n');
    if (result.length !== strings.length)
        throw new Error('opencc returned ' + result.length + ' lines for ' + strings.length);
    return result;
}

// Every character GBK encodes: the program's character tables cover GBK, and every Chinese font
// draws it.
function gbkCharacters() {
    const decoder = new TextDecoder('gbk', {fatal: true});
    const set = new Set();
    for (let a = 0x81; a <= 0xfe; ++a) {
        for (let b = 0x40; b <= 0xfe; ++b) {
            if (b === 0x7f)
                continue;
            let c;
            try {
                c = decoder.decode(Buffer.from([a, b]));
            } catch (e) {
                continue; // not a GBK code
            }
            if (c < '\ue000' || c > '\uf8ff') // the user-defined area holds no real character
                set.add(c);
        }
    }
    return set;
}

function main() {
    let out = path.join(__dirname, '..', '..', 'refdata', 'sources', 'poetry');
    const lists = path.join(__dirname, '..', '..', 'refdata', 'sources', 'poetry');
    const args = process.argv.slice(2);
    for (let i = 0; i < args.length; ++i) {
        if (args[i] === '--out' && i + 1 < args.length)
            out = args[++i];
        else
            throw new Error('usage: node gen_poetry_sources.js [--out DIR]');
    }
    const fixes = readList(path.join(lists, 'source_fixes.tsv'), ['book', 'field', 'package', 'use', 'why']);
    const corrections = readList(path.join(lists, 'corrections.tsv'), ['form', 'simplified', 'where', 'why']);
    for (const c of corrections) {
        if ([...c.form].length !== [...c.simplified].length)
            throw new Error('corrections.tsv: ' + c.form + ' and ' + c.simplified + ' differ in length');
        if (c.where !== '*' && !Books.some(b => b.book === c.where))
            throw new Error('corrections.tsv: no book ' + c.where);
    }

    // The package's text of every field, normalised and mended.
    const books = Books.map(b => {
        const rows = b.load();
        for (const row of rows) {
            for (const f of Fields)
                row[f] = normalise(row[f]);
        }
        applySourceFixes(rows, b.book, fixes);
        return {...b, rows: rows};
    });

    // One conversion for all fields; t2s maps character for character, which lets the
    // corrections below find their places in the package's text.
    const cells = [];
    for (const b of books) {
        for (const row of b.rows) {
            for (const f of Fields)
                cells.push({row: row, field: f, book: b.book, source: [...row[f]]});
        }
    }
    const converted = opencc(cells.map(c => c.source.join('')));
    const gbk = gbkCharacters();
    const kept = new Map(); // package character -> OpenCC's form, where that form is outside GBK
    cells.forEach((c, i) => {
        const chars = [...converted[i]];
        if (chars.length !== c.source.length)
            throw new Error('opencc changed the length of ' + c.source.join(''));
        for (let k = 0; k < chars.length; ++k) {
            // OpenCC gives some rare characters of 诗经 and 楚辞 the simplified forms of the 2013
            // table, which lie outside GBK (駉 → 𬳶); those keep the form GBK encodes.
            if (chars[k] !== c.source[k] && !gbk.has(chars[k]) && gbk.has(c.source[k])) {
                kept.set(c.source[k], chars[k]);
                chars[k] = c.source[k];
            }
        }
        c.chars = chars;
    });
    const used = new Map(corrections.map(c => [c, 0]));
    for (const c of cells) {
        const source = c.source.join('');
        for (const corr of corrections) {
            if (corr.where !== '*' && corr.where !== c.book)
                continue;
            const simplified = [...corr.simplified];
            for (let at = source.indexOf(corr.form); at >= 0; at = source.indexOf(corr.form, at + 1)) {
                const k = [...source.slice(0, at)].length;
                simplified.forEach((ch, j) => { c.chars[k + j] = ch; });
                used.set(corr, used.get(corr) + 1);
            }
        }
        c.row[c.field] = c.chars.join('');
    }
    for (const [corr, n] of used) {
        if (n === 0)
            throw new Error('corrections.tsv: ' + corr.form + ' (' + corr.where + ') matches nothing');
    }

    fs.mkdirSync(out, {recursive: true});
    for (const b of books) {
        const lines = [Columns.join('\t')];
        for (const row of b.rows) {
            row.book = b.book;
            for (const col of Columns) {
                if (/[\t\n\r\\]/.test(row[col]))
                    throw new Error('control character or backslash in ' + JSON.stringify(row[col]));
            }
            if (row.title === '' || row.text === '')
                throw new Error(b.book + ': a row without title or text');
            lines.push(Columns.map(col => row[col]).join('\t'));
        }
        fs.writeFileSync(path.join(out, b.file), lines.join('\n') + '\n');
        console.log(b.book + ': ' + b.rows.length);
    }
    console.log('kept outside GBK: ' + Array.from(kept, ([s, t]) => s + '(' + t + ')').join(' '));
    console.log('corrections: ' + Array.from(used, ([c, n]) => c.form + '→' + c.simplified + ' ' + n).join(', '));
}

main();
