// What the browser tests stand on: the browser build served on loopback, Debian's Chromium at a phone's size with
// touch, and the desktop game without a window (build/playtest) playing beside it, which says where to touch and
// what the screen should look like.
import { execFileSync, spawn } from "node:child_process";
import { mkdtempSync, readFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { createInterface } from "node:readline";
import { chromium } from "playwright-core";

import { serve } from "../../scripts/lib/serve.mjs";

export const project = path.resolve(import.meta.dirname, "../..");
export const site = path.join(project, "build-web/site");
const desktop = path.join(project, "build");

export const stage = { width: 1280, height: 720 };
export const phone = { width: 800, height: 360, scale: 2 };

// Chromium as the user has it: a path in MIRTHWICK_CHROMIUM, or the first on PATH.
function findChromium() {
    if (process.env.MIRTHWICK_CHROMIUM) return process.env.MIRTHWICK_CHROMIUM;
    for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
        try {
            return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
        } catch {
            // not this one
        }
    }
    throw new Error("no Chromium on PATH; MIRTHWICK_CHROMIUM can name one");
}

// A closed network makes Chromium's background services fail noisily.
const chromiumFlags = [
    "--disable-gpu",
    "--disable-quic",
    "--no-first-run",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--autoplay-policy=no-user-gesture-required",
];
// Chromium's sandbox refuses to run as root, so only root goes without it.
const sandboxed = process.getuid?.() !== 0;

export async function startBrowser() {
    const server = await serve(site);
    const browser = await chromium.launch({ executablePath: findChromium(), args: chromiumFlags, chromiumSandbox: sandboxed });
    return { server, browser, address: `http://127.0.0.1:${server.address().port}/` };
}

// A phone held sideways: its own storage, touch, and every line of the console kept. `prepare` may set up the page
// before it is opened.
export async function openPhone(browser, address, prepare = async () => {}) {
    const context = await browser.newContext({
        viewport: { width: phone.width, height: phone.height },
        deviceScaleFactor: phone.scale,
        isMobile: true,
        hasTouch: true,
    });
    const page = await context.newPage();
    const lines = [];
    page.on("console", (message) => lines.push(message.text()));
    page.on("pageerror", (error) => lines.push(`page error: ${error.stack}`));
    const protocol = await context.newCDPSession(page);
    await prepare(page);
    await page.goto(address);
    return { context, page, lines, protocol };
}

export async function waitForScreen(page, label, { level } = {}) {
    const wanted = level === undefined ? `[data-screen="${label}"]` : `[data-screen="${label}"][data-level="${level}"]`;
    await page.waitForSelector(`body${wanted}`, { state: "attached", timeout: Number(process.env.WAIT ?? 60_000) });
}

// Touches at a point of the stage, through the DevTools protocol's touch events.
export async function touch(phoneState, kind, x, y) {
    const type = { down: "touchStart", move: "touchMove", up: "touchEnd" }[kind];
    const touchPoints = kind === "up" ? [] : [{ x: (x * phone.width) / stage.width, y: (y * phone.height) / stage.height }];
    await phoneState.protocol.send("Input.dispatchTouchEvent", { type, touchPoints });
}

export async function tap(phoneState, [x, y]) {
    await touch(phoneState, "down", x, y);
    await touch(phoneState, "up", x, y);
}

export const sleep = (milliseconds) => new Promise((resolve) => setTimeout(resolve, milliseconds));

// The desktop game without a window, at its loading screen, with a store of its own.
export class Desktop {
    constructor({ home = mkdtempSync(path.join(tmpdir(), "mirthwick-desktop-")) } = {}) {
        this.home = home;
        this.process = spawn(path.join(desktop, "playtest"), ["--seed", "0", "--home", home], {
            stdio: ["pipe", "pipe", "inherit"],
        });
        this.answers = createInterface({ input: this.process.stdout })[Symbol.asyncIterator]();
        this.shots = mkdtempSync(path.join(tmpdir(), "mirthwick-shots-"));
        this.count = 0;
    }

    async ask(command) {
        this.process.stdin.write(`${command}\n`);
        const { value } = await this.answers.next();
        const answer = JSON.parse(value);
        if (!answer.ok) throw new Error(`playtest: ${command}: ${answer.error}`);
        return answer;
    }

    async waitForScreen(label) {
        for (let waited = 0; waited < 60_000; waited += 100) {
            if ((await this.ask("look")).screen === label) return;
            await this.ask("wait 100");
        }
        throw new Error(`playtest never showed ${label}`);
    }

    // Where a finger would reach the one clip whose path ends in `name`, as `press` finds it.
    async reach(name) {
        const { clips } = await this.ask("look");
        const found = clips.filter((clip) => clip.reach && (clip.path === name || clip.path.endsWith(`.${name}`)));
        if (found.length !== 1) throw new Error(`playtest: ${found.length} reachable clips end in ${name}`);
        return found[0].reach;
    }

    async shot() {
        const file = path.join(this.shots, `${this.count++}.png`);
        await this.ask(`shot ${file}`);
        return file;
    }

    close() {
        this.process.stdin.end();
        this.process.kill();
    }
}

// The two pictures as small grey images, compared pixel by pixel: the mean difference, from 0 to 255.
export function difference(first, second) {
    const grey = (file) =>
        execFileSync("convert", [file, "-resize", "320x180!", "-colorspace", "Gray", "-depth", "8", "gray:-"]);
    const [a, b] = [grey(first), grey(second)];
    let sum = 0;
    for (let i = 0; i < a.length; ++i) sum += Math.abs(a[i] - b[i]);
    return sum / a.length;
}

export async function screenshot(page, file) {
    await page.screenshot({ path: file });
    return file;
}

export function readSite(file) {
    return readFileSync(path.join(site, file));
}
