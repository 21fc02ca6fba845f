// The page in headless Chromium: it appears, plays by mouse and touch, keeps
// each fruit's stickers, and its documents move to the companion unchanged.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { deflateSync } from 'node:zlib';
import { canvasPixels, launch, openPage, serve } from './page.mjs';

// At this viewport the canvas shows 1:1 at the page's origin.
const kViewport = { width: 848, height: 713 };
// Places on the full-size stage (a 1024 x 768 screen).
const kNose = { x: 793, y: 455 };     // the red nose in the palette
const kOnFruit = { x: 420, y: 330 };  // the Apple's face
const kCherry = { x: 810, y: 65 };
const kApple = { x: 737, y: 145 };
const kUndo = { x: 273, y: 692 };
const kSave = { x: 110, y: 692 };
const kOpen = { x: 70, y: 692 };
const kSettings = { x: 697, y: 692 };
const kHelp = { x: 735, y: 692 };
const kPrint = { x: 148, y: 692 };
const kStage = { width: 592, height: 673 }; // the exported picture's size

const cli = process.env.POMARELLE_CLI
    || new URL('../../build/cli/pomarelle-cli', import.meta.url).pathname;

let server;
let browser;
let scratch;

before(async () => {
    server = await serve();
    browser = await launch();
    scratch = mkdtempSync(join(tmpdir(), 'pomarelle-web-'));
});

after(async () => {
    await browser?.close();
    server?.close();
    rmSync(scratch, { recursive: true, force: true });
});

// The stage alone: the bar's buttons show the pointer's hover and the
// history's state, which the checks below do not mean.
async function stagePixels(page) {
    return (await canvasPixels(page, 0, 0, kStage.width, kStage.height)).rgba;
}

// Each page in a browser context of its own: storage starts empty.
async function freshPage() {
    const context = await browser.createBrowserContext();
    const page = await openPage(context, server, kViewport);
    const close = page.close.bind(page);
    page.close = async () => {
        await close();
        await context.close();
    };
    return page;
}

// A small square of canvas pixels around a point.
async function patch(page, at, half = 3) {
    const p = await canvasPixels(page, at.x - half, at.y - half, 2 * half + 1, 2 * half + 1);
    return p.rgba;
}

async function mouseDrag(page, from, to) {
    await page.mouse.move(from.x, from.y);
    await page.mouse.down();
    for (let i = 1; i <= 8; ++i) {
        await page.mouse.move(from.x + (to.x - from.x) * i / 8, from.y + (to.y - from.y) * i / 8);
    }
    await page.mouse.up();
    await settle(page);
}

async function touchDrag(page, from, to) {
    await page.touchscreen.touchStart(from.x, from.y);
    for (let i = 1; i <= 8; ++i) {
        await page.touchscreen.touchMove(from.x + (to.x - from.x) * i / 8,
                                         from.y + (to.y - from.y) * i / 8);
    }
    await page.touchscreen.touchEnd();
    await settle(page);
}

async function click(page, at) {
    await page.mouse.click(at.x, at.y);
    await settle(page);
}

// Two animation frames: whatever was marked has been presented.
async function settle(page) {
    await page.evaluate(() => new Promise((resolve) =>
        requestAnimationFrame(() => requestAnimationFrame(resolve))));
}

// Saves through the page's Save dialog with the chosen type; gives the
// downloaded file's bytes.
async function download(page, name, kind, suffix) {
    const folder = mkdtempSync(join(scratch, 'download-'));
    const cdp = await page.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder,
        browserContextId: page.browserContext().id });
    await click(page, kSave);
    await page.waitForSelector('#save[open]');
    await page.$eval('#save-name', (input, name) => { input.value = name; }, name);
    await page.click(`#save input[value="${kind}"]`);
    await page.click('#save-ok');
    const file = join(folder, name + suffix);
    for (let i = 0; i < 100 && !(existsSync(file) && readdirSync(folder).length === 1); ++i) {
        await new Promise((resolve) => setTimeout(resolve, 50));
    }
    return readFileSync(file);
}

async function openDocument(page, bytes) {
    const file = join(scratch, 'chosen.vmq');
    writeFileSync(file, bytes);
    const chooser = page.waitForFileChooser();
    // The browser takes the picker over only once it has the request: a
    // round trip makes sure of that before the click.
    await page.evaluate(() => 0);
    await click(page, kOpen);
    await (await chooser).accept([file]);
}

// The pixels of a 24-bit bottom-up BMP, top row first, as RGBA.
function bmpPixels(bytes) {
    const offset = bytes.readUInt32LE(10);
    const width = bytes.readInt32LE(18);
    const height = bytes.readInt32LE(22);
    const stride = Math.ceil(width * 3 / 4) * 4;
    const rgba = Buffer.alloc(width * height * 4);
    for (let y = 0; y < height; ++y) {
        const row = offset + (height - 1 - y) * stride;
        for (let x = 0; x < width; ++x) {
            const i = (y * width + x) * 4;
            rgba[i] = bytes[row + x * 3 + 2];
            rgba[i + 1] = bytes[row + x * 3 + 1];
            rgba[i + 2] = bytes[row + x * 3];
            rgba[i + 3] = 255;
        }
    }
    return { width, height, rgba };
}

describe('the page', () => {
    test('shows the stage at full size with no script error', async () => {
        const page = await freshPage();
        const frame = await canvasPixels(page);
        assert.deepEqual([frame.width, frame.height], [848, 713]);
        const distinct = new Set();
        for (let i = 0; i < frame.rgba.length; i += 4 * 97) {
            distinct.add(frame.rgba.readUInt32LE(i));
        }
        assert.ok(distinct.size > 50, 'a picture, not a blank canvas');
        assert.deepEqual(page.pageErrors, []);
        await page.close();
    });

    for (const [how, drag] of [['mouse', mouseDrag], ['touch', touchDrag]]) {
        test(`a part dragged by ${how} lands where it is dropped; Ctrl+Z takes it back`, async () => {
            const page = await freshPage();
            const before = await stagePixels(page);
            const part = await patch(page, kNose);
            await drag(page, kNose, kOnFruit);
            assert.deepEqual(await patch(page, kOnFruit), part, 'the nose under the drop point');
            await page.keyboard.down('Control');
            await page.keyboard.press('KeyZ');
            await page.keyboard.up('Control');
            await settle(page);
            assert.ok((await stagePixels(page)).equals(before), 'undone');
            await page.close();
        });
    }

    test('a touch press names the part at once; the Undo button restores the stage', async () => {
        const page = await freshPage();
        const before = await stagePixels(page);
        await page.touchscreen.touchStart(kNose.x, kNose.y);
        // No timer tick has come yet: the press itself named the part (the
        // drag it starts takes the hint away again).
        const named = await page.evaluate(() => ({
            text: document.getElementById('hint').textContent,
            sound: PomarellePage.lastSound,
        }));
        assert.equal(named.text, 'Nose');
        assert.notEqual(named.sound, null);
        for (let i = 1; i <= 8; ++i) {
            await page.touchscreen.touchMove(kNose.x + (kOnFruit.x - kNose.x) * i / 8,
                                             kNose.y + (kOnFruit.y - kNose.y) * i / 8);
        }
        await page.touchscreen.touchEnd();
        await settle(page);
        assert.ok(!(await stagePixels(page)).equals(before));
        await click(page, kUndo);
        assert.ok((await stagePixels(page)).equals(before), 'undone by the button');
        await page.close();
    });

    test('a tap makes the page sound; the named part plays through Web Audio', async () => {
        const page = await freshPage();
        await page.touchscreen.touchStart(kNose.x, kNose.y);
        await page.touchscreen.touchEnd();
        await page.waitForFunction(() => PomarellePage.soundsStarted === 1, { timeout: 5000 });
        await page.close();
    });

    test('Help opens the help pages beside the page; Print shows the composed picture', async () => {
        const page = await freshPage();
        const helpOpened = browser.waitForTarget((target) =>
            target.url().endsWith('/quimbly/contents.htm'), { timeout: 5000 });
        await page.mouse.click(kHelp.x, kHelp.y); // no frame to wait for: the help tab is in front
        const help = await (await helpOpened).page();
        assert.match(await help.title(), /./);
        await help.close();
        await page.bringToFront(); // a page behind another gets no animation frames
        // A headless browser's print dialog would hold the page: the test
        // takes the call in its place.
        await page.evaluate(() => { window.print = () => { window.printAsked = true; }; });
        await click(page, kPrint);
        await page.waitForFunction(() => window.printAsked === true, { timeout: 5000 });
        const size = await page.$eval('#print-picture', (img) => [img.naturalWidth, img.naturalHeight]);
        assert.deepEqual(size, [kStage.width, kStage.height]);
        await page.close();
    });

    test('a fruit switch keeps each fruit its own stickers', async () => {
        const page = await freshPage();
        await mouseDrag(page, kNose, kOnFruit);
        const dressedApple = await stagePixels(page);
        await click(page, kCherry);
        const cherry = await stagePixels(page);
        assert.ok(!cherry.equals(dressedApple));
        await click(page, kApple);
        assert.ok((await stagePixels(page)).equals(dressedApple), 'the Apple as left');
        await click(page, kCherry);
        assert.ok((await stagePixels(page)).equals(cherry), 'the Cherry as left');
        await page.close();
    });

    // The window shows the stickers as they are and the panels' frames over
    // the stage's last columns and rows; an export is the composition,
    // sharpened once more. So the page's own exports are compared with the
    // companion's byte for byte, and the canvas with the companion's export
    // where the window shows the composition itself: an undecorated stage
    // inside the frames.
    test('downloaded documents and pictures are the companion\'s, byte for byte',
        { skip: !existsSync(cli) && 'no companion built' }, async () => {
            const page = await freshPage();
            const bare = join(scratch, 'bare.vmq');
            writeFileSync(bare, await download(page, 'bare', 1, '.vmq'));
            assert.equal(execFileSync(cli, ['check', bare], { encoding: 'utf8' }).trim(), 'ok');
            const bareBmp = join(scratch, 'bare.bmp');
            execFileSync(cli, ['export', bare, '--fruit', '3', bareBmp, '--screen', '1024x768']);
            const exported = bmpPixels(readFileSync(bareBmp));
            assert.deepEqual([exported.width, exported.height], [kStage.width, kStage.height]);
            const inside = { width: kStage.width - 2, height: kStage.height - 13 };
            const shown = await canvasPixels(page, 0, 0, inside.width, inside.height);
            for (let y = 0; y < inside.height; ++y) {
                const row = exported.rgba.subarray(y * kStage.width * 4,
                                                   (y * kStage.width + inside.width) * 4);
                const canvasRow = shown.rgba.subarray(y * inside.width * 4, (y + 1) * inside.width * 4);
                assert.ok(row.equals(canvasRow), `canvas row ${y} as exported`);
            }

            await mouseDrag(page, kNose, kOnFruit);
            const party = join(scratch, 'party.vmq');
            writeFileSync(party, await download(page, 'party', 1, '.vmq'));
            assert.equal(execFileSync(cli, ['check', party], { encoding: 'utf8' }).trim(), 'ok');
            for (const [kind, suffix, extra] of [[2, '.bmp', []], [3, '.bmp', ['--fruit-only']],
                                                 [4, '.png', []]]) {
                const fromPage = await download(page, `party-${kind}`, kind, suffix);
                const out = join(scratch, `party-${kind}${suffix}`);
                execFileSync(cli, ['export', party, '--fruit', '3', out, ...extra]);
                assert.ok(readFileSync(out).equals(fromPage), `save type ${kind} as the companion's`);
            }

            // Opened again on a fresh page, the document shows the same.
            const dressed = await stagePixels(page);
            await page.close();
            const other = await freshPage();
            await openDocument(other, readFileSync(party));
            await settle(other);
            assert.ok((await stagePixels(other)).equals(dressed));
            await other.close();
        });

    // A stream that is not zlib or ends early is reported with zlib's words,
    // as the desktop toy's general error report; a sound stream whose
    // content does not hold a scene, as the toy's own file error.
    const damaged = [
        ['not zlib', Buffer.from('not a scene at all'), 'Pomarelle', 'data error.'],
        ['cut short', deflateSync(Buffer.alloc(4000, 7)).subarray(0, 20), 'Pomarelle', 'buffer error.'],
        ['no scene inside', deflateSync(Buffer.from([1, 2, 3])), 'Error', 'Can\'t read the file'],
    ];
    for (const [what, bytes, caption, text] of damaged) {
        test(`a damaged document (${what}) gives its message and changes nothing`, async () => {
            const page = await freshPage();
            await mouseDrag(page, kNose, kOnFruit);
            const before = await stagePixels(page);
            await openDocument(page, bytes);
            await page.waitForSelector('#message[open]');
            assert.equal(await page.$eval('#message-caption', (e) => e.textContent), caption);
            assert.equal(await page.$eval('#message-text', (e) => e.textContent), text);
            await page.click('#message-ok');
            await settle(page);
            assert.ok((await stagePixels(page)).equals(before));
            await page.close();
        });
    }

    test('settings, the pictures and files under the home folder are kept across a reload', async () => {
        const page = await freshPage();
        await mouseDrag(page, kNose, kOnFruit);
        const decorated = await stagePixels(page);
        // The autosave is written on a timer tick about a second after the change.
        await new Promise((resolve) => setTimeout(resolve, 1500));
        await click(page, kSettings);
        await page.waitForSelector('#settings[open]');
        assert.equal(await page.$eval('#settings-sounds', (box) => box.checked), true);
        await page.click('#settings-sounds');
        await page.click('#settings-ok');
        // What the logic writes under its state folder goes to the browser's
        // storage with the page's next sync.
        await page.evaluate(() => new Promise((resolve) => {
            FS.mkdirTree('/home/web_user/.local/state/pomarelle');
            FS.writeFile('/home/web_user/.local/state/pomarelle/kept', 'kept');
            FS.syncfs(false, resolve);
        }));
        await page.reload();
        await page.waitForSelector('body[data-ready="yes"]');
        await settle(page);
        assert.ok((await stagePixels(page)).equals(decorated), 'the decorated fruit came back');
        assert.equal(await page.evaluate(() =>
            FS.readFile('/home/web_user/.local/state/pomarelle/kept', { encoding: 'utf8' })), 'kept');
        await click(page, kSettings);
        await page.waitForSelector('#settings[open]');
        assert.equal(await page.$eval('#settings-sounds', (box) => box.checked), false);
        assert.equal(await page.$eval('#settings-hints', (box) => box.checked), true);
        await page.close();
    });
});
