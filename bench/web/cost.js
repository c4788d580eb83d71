// What the browser edition costs the page's main thread, in headless Chromium,
// from the browser's own performance metrics (the renderer's task time over the
// wall time): during Go at 60 frames a second for each plot type at 30 and 50
// masses, and while each kind of screen waits for input. Every figure is the
// median of several runs of a fixed length; the desktop window's figures for
// the same screens, measured just before by bench/program_cpu.sh, stand beside
// them. Beside those, what all of Chromium's processes took meanwhile (the
// renderer's other threads, the compositor, the browser process), as a share of
// one core from /proc: the main thread is what the goals count, the whole is
// what the battery pays. Go at 50 masses is measured again with Chromium's CPU
// throttled 6 times, a slow school laptop: there the goal is the display's 60
// pictures a second. Run by scripts/measure-web-cost.sh.
//
//   node bench/web/cost.js SECONDS RUNS [DESKTOP_REPORT]
'use strict';
const fs = require('node:fs');
const { execFileSync } = require('node:child_process');
const h = require('../../tests/web/harness');

const seconds = Number(process.argv[2] || 10);
const runs = Number(process.argv[3] || 3);
const desktopReport = process.argv[4] ? fs.readFileSync(process.argv[4], 'utf8') : '';

const goGoal = 5, waitGoal = 2;  // % of the main thread
const throttle = 6, throttledFpsGoal = 59;  // a slow laptop: the display's rate held

// Each Go: the options screen with its plot type, the data screen with its
// number of masses, and the run starts; desktop names the line of
// program_cpu.sh that measured the same in the window.
const goRuns = [
  { plot: 2, masses: 30 }, { plot: 2, masses: 50 }, { plot: 1, masses: 30 }, { plot: 1, masses: 50 },
  { plot: 3, masses: 30 }, { plot: 3, masses: 50 }, { plot: 4, masses: 30 }, { plot: 4, masses: 50 },
].map((g) => ({ ...g, what: `Go, plot type ${g.plot}, N ${g.masses}`, desktop: `Go, 1280x960, plot type ${g.plot}, N ${g.masses}` }));
// Real time, and x20 (four presses of +), where every picture shows new steps.
const throttledRuns = goRuns.filter((g) => g.masses === 50).flatMap((g) => [
  { ...g, throttle, what: `${g.what}, CPU ${throttle}x slower` },
  { ...g, throttle, faster: 4, what: `${g.what}, x20, CPU ${throttle}x slower` },
]);

// The waiting screens in the order one pass reaches them from the introduction,
// with the input that leads to each; '~' marks an item that starts an
// animation, which never settles: the next item follows after a while.
const waits = [
  { what: 'main menu (introduction) waiting', input: [] },
  { what: 'options screen waiting (blinking cursor)', input: ['char N'] },
  { what: 'data screen waiting (blinking cursor)', input: ['code 13'] },
  { what: 'animation menu waiting', input: ['~code 13', 'code 27'] },
  { what: 'help screen waiting', input: ['char R', 'char H'] },
  { what: 'coordinate read-out waiting', input: ['code 32', '~char G', 'code 27', 'char V'] },
];

const Note = (what) => process.stderr.write(`measuring ${what}\n`);
const clockTicks = Number(execFileSync('getconf', ['CLK_TCK'], { encoding: 'utf8' }));
let profile = '';  // the browser's profile folder, which its command line names

// The user and system time, in seconds, of each of the browser's processes (the
// one whose command line names the profile and every process below it), by pid.
function ChromiumSeconds() {
  const processes = new Map();
  for (const pid of fs.readdirSync('/proc').filter((d) => /^\d+$/.test(d))) {
    try {
      const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      const command = fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8');
      processes.set(pid, { parent: fields[1], ticks: Number(fields[11]) + Number(fields[12]), command });
    } catch (e) { /* gone meanwhile */ }
  }
  const ours = new Set([...processes].filter(([, p]) => p.command.includes(profile)).map(([pid]) => pid));
  for (let grew = true; grew;) {
    grew = false;
    for (const [pid, p] of processes) {
      if (!ours.has(pid) && ours.has(p.parent)) { ours.add(pid); grew = true; }
    }
  }
  return new Map([...ours].map((pid) => [pid, processes.get(pid).ticks / clockTicks]));
}

// What the processes alive at both readings took between them (a page's
// renderer that ended meanwhile took its time with it).
function SecondsBetween(a, b) {
  let sum = 0;
  for (const [pid, seconds] of b) if (a.has(pid)) sum += seconds - a.get(pid);
  return sum;
}

// The renderer's busy share of its main thread over the given seconds, and
// the frames put on the canvas a second meanwhile.
async function Measure(page, cdp) {
  const sample = async () => {
    const metrics = (await cdp.send('Performance.getMetrics')).metrics;
    const task = metrics.find((m) => m.name === 'TaskDuration').value;
    const [frames, now] = await page.evaluate(() => [ventarisPage.presentCount, performance.now()]);
    return { task, frames, now, all: ChromiumSeconds() };
  };
  const a = await sample();
  await page.waitForTimeout(seconds * 1000);
  const b = await sample();
  const wall = (b.now - a.now) / 1000;
  return { busy: 100 * (b.task - a.task) / wall, fps: (b.frames - a.frames) / wall, all: 100 * SecondsBetween(a.all, b.all) / wall };
}

async function OpenProgram(browser, url) {
  const { page } = await h.OpenPage(browser, url);
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Performance.enable');
  await h.Settle(page);
  return { page, cdp };
}

// Sends each item on its own and lets the program take it.
async function Play(page, items) {
  for (const item of items) {
    const animates = item.startsWith('~');
    await h.SendBatch(page, [animates ? item.slice(1) : item]);
    if (animates) {
      await page.waitForTimeout(700);
    } else {
      await h.Settle(page);
    }
  }
}

async function GoOnce(browser, url, run) {
  const { page, cdp } = await OpenProgram(browser, url);
  if (run.throttle) await cdp.send('Emulation.setCPUThrottlingRate', { rate: run.throttle });
  await Play(page, ['char N', `text ${run.plot}`, 'code 13', `text ${run.masses}`, '~code 13']);
  if (run.faster) await Play(page, Array(run.faster).fill('~char +'));
  await page.waitForTimeout(1500);  // the run under way
  const m = await Measure(page, cdp);
  await page.close();
  return m;
}

async function WaitPass(browser, url, results) {
  const { page, cdp } = await OpenProgram(browser, url);
  for (const w of waits) {
    await Play(page, w.input);
    // Past the first quiet second, after which the polls yield longer.
    await page.waitForTimeout(1500);
    results[w.what].push(await Measure(page, cdp));
  }
  await page.close();
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// The window's share on the line of program_cpu.sh that names exactly that.
function DesktopShare(name) {
  const line = desktopReport.split('\n').find((l) => l.startsWith(name) && /^\s+[\d.]+ %/.test(l.slice(name.length)));
  const m = line && /([\d.]+) % of one core/.exec(line);
  return m ? `${Number(m[1]).toFixed(1)} %` : 'n/a';
}

// A throttled Go's goal is its pictures a second.
function ThrottledRow(what, list) {
  const busy = median(list.map((m) => m.busy));
  const fps = median(list.map((m) => m.fps));
  return [what.padEnd(42), `${busy.toFixed(2).padStart(6)} %`,
    `(${list.map((m) => m.fps.toFixed(1)).join(', ')} fps)`.padEnd(20), `${fps.toFixed(1).padStart(5)} fps`,
    `goal >= ${throttledFpsGoal} fps`, fps >= throttledFpsGoal ? 'met' : 'NOT MET'].join('  ');
}

function Row(what, desktopName, list, goal, withFps) {
  const busy = median(list.map((m) => m.busy));
  const fps = median(list.map((m) => m.fps));
  const all = median(list.map((m) => m.all));
  const cells = [what.padEnd(42), `${busy.toFixed(2).padStart(6)} %`,
    `(${list.map((m) => m.busy.toFixed(2)).join(', ')})`.padEnd(20),
    withFps ? `${fps.toFixed(1).padStart(5)} fps` : '         ',
    `goal <= ${goal} %`, (busy <= goal ? 'met' : 'NOT MET').padEnd(7),
    `desktop ${DesktopShare(desktopName).padStart(7)}`, `all Chromium ${all.toFixed(1).padStart(5)} %`];
  return cells.join('  ');
}

(async () => {
  const b = await h.LaunchBrowser();
  profile = b.profile;
  const server = await h.ServeFolder(h.siteFolder);
  const rows = [];
  try {
    for (const run of goRuns) {
      Note(run.what);
      const list = [];
      for (let i = 0; i < runs; i++) list.push(await GoOnce(b.browser, server.url, run));
      rows.push(Row(run.what, run.desktop, list, goGoal, true));
    }
    for (const run of throttledRuns) {
      Note(run.what);
      const list = [];
      for (let i = 0; i < runs; i++) list.push(await GoOnce(b.browser, server.url, run));
      rows.push(ThrottledRow(run.what, list));
    }
    const results = Object.fromEntries(waits.map((w) => [w.what, []]));
    for (let i = 0; i < runs; i++) {
      Note(`the waiting screens, pass ${i + 1} of ${runs}`);
      await WaitPass(b.browser, server.url, results);
    }
    for (const w of waits) rows.push(Row(w.what, w.what, results[w.what], waitGoal, false));
  } finally {
    await server.close();
    await b.close();
  }
  console.log(`The page's main thread busy in headless Chromium at 1280 x 960, median of ${runs} runs of ${seconds} s ` +
    '(the runs), the goal; the desktop window\'s share of one core under Xvfb; all Chromium processes, % of one core:');
  for (const r of rows) console.log(r);
})().catch((e) => { console.error(e); process.exit(1); });
