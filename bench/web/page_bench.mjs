// The page's speed in headless Chromium, served from 127.0.0.1:
//  - the first painted frame after a cold load (a fresh browser context, no
//    cache), from the start of navigation;
//  - main-thread time per drag step (a pointer move and the frame it
//    presents), from the browser's own task accounting, beside the same
//    steps over a page that draws nothing.
//   node bench/web/page_bench.mjs [RUNS]
// The page is taken from build-web/web/ (POMARELLE_WEB_DIR to change it).
import { fileURLToPath } from 'node:url';
import { launch, serve } from '../../tests/web/page.mjs';

const runs = Number(process.argv[2] || 5);
const kSteps = 200;
const kNose = { x: 793, y: 455 };
const floorFile = fileURLToPath(new URL('floor.html', import.meta.url));

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function open(browser, server, path) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({ width: 848, height: 713 });
    await page.goto(`http://127.0.0.1:${server.address().port}/${path}`);
    await page.waitForSelector('body[data-ready="yes"]', { timeout: 20000 });
    return { page, context };
}

async function taskSeconds(cdp) {
    const { metrics } = await cdp.send('Performance.getMetrics');
    return metrics.find((m) => m.name === 'TaskDuration').value;
}

// Main-thread milliseconds per step of a drag from the nose over the stage.
async function dragStep(page) {
    const cdp = await page.createCDPSession();
    await cdp.send('Performance.enable');
    await page.mouse.move(kNose.x, kNose.y);
    await page.mouse.down();
    const frame = () => page.evaluate(() => new Promise((r) => requestAnimationFrame(() => r())));
    await frame();
    const before = await taskSeconds(cdp);
    for (let i = 0; i < kSteps; ++i) {
        await page.mouse.move(150 + (i * 7) % 400, 100 + (i * 13) % 500);
        await frame();
    }
    const after = await taskSeconds(cdp);
    await page.mouse.up();
    return (after - before) * 1000 / kSteps;
}

const server = await serve(undefined, { '/floor.html': floorFile });
const browser = await launch();
try {
    const first = [];
    const toy = [];
    const floor = [];
    for (let run = 0; run < runs; ++run) {
        const { page, context } = await open(browser, server, 'index.html');
        first.push(await page.evaluate(() => PomarellePage.firstFrameAt));
        toy.push(await dragStep(page));
        await context.close();
        const bare = await open(browser, server, 'floor.html');
        floor.push(await dragStep(bare.page));
        await bare.context.close();
    }
    const f = (x) => x.toFixed(2);
    console.log(`first painted frame, cold: median ${f(median(first))} ms, worst ${f(Math.max(...first))} ms`);
    console.log(`main thread per drag step: page ${f(median(toy))} ms, floor ${f(median(floor))} ms, ` +
                `${(median(toy) / median(floor)).toFixed(2)} x the floor (medians of ${runs} runs of ${kSteps} steps)`);
} finally {
    await browser.close();
    server.close();
}
