// Writes the almanac days of QorBirth.dll (table huangdao) from the almanac engine
// lunar-javascript, one row per day from 1901-01-01 to 2100-12-31.
//
//   cd tools/almanac && npm ci && node gen_huangdao.js [--out DIR]
//
// DIR defaults to refdata/QorBirth. Three files are written:
//   hd_text.tsv    every distinct text of the columns tszf .. ji, stored once (id, t);
//   hd_day.tsv.gz  one row per day: gn, nn, suici and the ids of the other columns' texts.
// The view huangdao (huangdao.sql) joins them back into the columns the almanac window reads.
//   huangdao_yi.tsv every distinct text of the column yi with the number of days that have it,
//                  which gives the good-day search its list of activities without a pass over
//                  every day.
// The files depend only on the engine's version (package-lock.json pins it).
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const {Solar} = require('lunar-javascript');

const FirstYear = 1901;
const LastYear = 2100;

function pad2(n) { return (n < 10 ? '0' : '') + n; }

// The columns of one day, in the forms the window shows.
function dayColumns(y, m, d) {
    const s = Solar.fromYmd(y, m, d);
    const l = s.getLunar();
    let nn = '农历' + l.getYearInGanZhi() + '(' + l.getYearShengXiao() + '年)' + l.getMonthInChinese() + '月'
        + l.getDayInChinese() + ' 星期' + s.getWeekInChinese() + ' ' + s.getXingZuo() + '座' + ' '
        + l.getZhiXing() + '日' + ' ' + l.getDayTianShen() + l.getDayTianShenType() + '日';
    const jieQi = l.getJieQi();
    if (jieQi)
        nn += ' ' + jieQi;
    for (const f of l.getFestivals())
        nn += ' ' + f;
    return {
        gn: y + '-' + pad2(m) + '-' + pad2(d),
        nn: nn,
        suici: l.getYearInGanZhiByLiChun() + '年 ' + l.getMonthInGanZhi() + '月 ' + l.getDayInGanZhi() + '日',
        tszf: l.getDayPositionTai(),
        wuhang: l.getDayNaYin(),
        cong: '冲' + l.getDayChongShengXiao() + '(' + l.getDayChongGan() + l.getDayChong() + ')煞' + l.getDaySha(),
        pzbj: l.getPengZuGan() + ' ' + l.getPengZuZhi(),
        jsyq: l.getDayJiShen().join(' '),
        yi: l.getDayYi().join(' '),
        xsyq: l.getDayXiongSha().join(' '),
        ji: l.getDayJi().join(' '),
    };
}

const TextColumns = ['tszf', 'wuhang', 'cong', 'pzbj', 'jsyq', 'yi', 'xsyq', 'ji'];

function field(text) {
    if (/[\t\n\r\\]/.test(text))
        throw new Error('unexpected control character or backslash in ' + JSON.stringify(text));
    return text;
}

function main() {
    let out = path.join(__dirname, '..', '..', 'refdata', 'QorBirth');
    const args = process.argv.slice(2);
    for (let i = 0; i < args.length; ++i) {
        if (args[i] === '--out' && i + 1 < args.length)
            out = args[++i];
        else
            throw new Error('usage: node gen_huangdao.js [--out DIR]');
    }

    const ids = new Map(); // text -> id, numbered in order of first use
    const texts = [];
    const yiDays = new Map(); // yi text -> days, in order of first use
    const dayLines = ['gn\tnn\tsuici\t' + TextColumns.join('\t')];
    for (let y = FirstYear; y <= LastYear; ++y) {
        for (let m = 1; m <= 12; ++m) {
            const days = new Date(Date.UTC(y, m, 0)).getUTCDate();
            for (let d = 1; d <= days; ++d) {
                const c = dayColumns(y, m, d);
                const cells = [c.gn, field(c.nn), field(c.suici)];
                for (const col of TextColumns) {
                    const t = field(c[col]);
                    if (!ids.has(t)) {
                        ids.set(t, texts.length + 1);
                        texts.push(t);
                    }
                    cells.push(String(ids.get(t)));
                }
                dayLines.push(cells.join('\t'));
                yiDays.set(c.yi, (yiDays.get(c.yi) || 0) + 1);
            }
        }
    }
    const textLines = ['id\tt'].concat(texts.map((t, i) => (i + 1) + '\t' + t));
    fs.mkdirSync(out, {recursive: true});
    fs.writeFileSync(path.join(out, 'hd_text.tsv'), textLines.join('\n') + '\n');
    const yiLines = ['yi\tdays'].concat(Array.from(yiDays, ([t, n]) => t + '\t' + n));
    fs.writeFileSync(path.join(out, 'huangdao_yi.tsv'), yiLines.join('\n') + '\n');
    fs.writeFileSync(path.join(out, 'hd_day.tsv.gz'),
                     zlib.gzipSync(Buffer.from(dayLines.join('\n') + '\n', 'utf8'), {level: 9}));
    console.log('hd_day: ' + (dayLines.length - 1) + ' days, hd_text: ' + texts.length + ' texts');
}

module.exports = {dayColumns};
if (require.main === module)
    main();
