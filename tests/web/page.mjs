// Serves the built page from 127.0.0.1 and opens it in headless Chromium.
import { createServer } from 'node:http';
import { mkdtempSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { extname, join, normalize } from 'node:path';
import puppeteer from 'puppeteer-core';

export const pageDir = process.env.POMARELLE_WEB_DIR
    || new URL('../../build-web/web/', import.meta.url).pathname;

const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
    '.css': 'text/css', '.png': 'image/png', '.htm': 'text/html' };

// extra: more files to serve, by their address path.
export function serve(dir = pageDir, extra = {}) {
    const server = createServer((request, response) => {
        const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
        const file = extra[path] || join(dir, path.endsWith('/') ? path + 'index.html' : path);
        try {
            if ((!extra[path] && !file.startsWith(dir)) || !statSync(file).isFile()) {
                throw new Error('not a file');
            }
            response.writeHead(200, { 'Content-Type': types[extname(file)] || 'application/octet-stream',
                'Cache-Control': 'no-store' });
            response.end(readFileSync(file));
        } catch {
            response.writeHead(404);
            response.end();
        }
    });
    return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// A browser with a profile of its own, removed with it; the machine may
// have no network, so nothing runs that would reach for one.
export async function launch() {
    const profile = mkdtempSync(join(tmpdir(), 'pomarelle-chromium-'));
    const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
        '--disable-background-networking', '--disable-component-update', '--disable-sync',
        `--user-data-dir=${profile}`, '--autoplay-policy=no-user-gesture-required'];
    if (process.getuid && process.getuid() === 0) {
        args.push('--no-sandbox');
    }
    const browser = await puppeteer.launch({
        executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
        headless: true, args, userDataDir: profile, protocolTimeout: 30000,
    });
    const close = browser.close.bind(browser);
    browser.close = async () => {
        await close();
        rmSync(profile, { recursive: true, force: true });
    };
    return browser;
}

// Opens the page and waits for its first painted frame.
export async function openPage(browser, server, viewport = { width: 1024, height: 768 }) {
    const page = await browser.newPage(); // a browser or one of its contexts
    await page.setViewport(viewport);
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await page.goto(`http://127.0.0.1:${server.address().port}/index.html`);
    await page.waitForSelector('body[data-ready="yes"]', { timeout: 20000 });
    page.pageErrors = errors;
    return page;
}

// The canvas's own pixels (its backing store, not the scaled view), RGBA.
export async function canvasPixels(page, x = 0, y = 0, w = null, h = null) {
    const data = await page.evaluate((x, y, w, h) => {
        const stage = document.getElementById('stage');
        const image = stage.getContext('2d').getImageData(x, y, w ?? stage.width, h ?? stage.height);
        let text = '';
        for (let i = 0; i < image.data.length; i += 0x8000) {
            text += String.fromCharCode.apply(null, image.data.subarray(i, i + 0x8000));
        }
        return { w: image.width, h: image.height, b64: btoa(text) };
    }, x, y, w, h);
    return { width: data.w, height: data.h, rgba: Buffer.from(data.b64, 'base64') };
}

// Where a canvas pixel lies on the page, for real pointer events.
export async function pagePoint(page, x, y) {
    return page.evaluate((x, y) => {
        const stage = document.getElementById('stage');
        const box = stage.getBoundingClientRect();
        return { x: box.left + (x + 0.5) * box.width / stage.width,
                 y: box.top + (y + 0.5) * box.height / stage.height };
    }, x, y);
}
