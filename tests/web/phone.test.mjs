// The browser build on a phone: headless Chromium at 800 x 360 CSS pixels, device scale 2, touch on. The desktop game
// without a window plays the same touches beside it, and its pictures are what the phone's should look like.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import { mkdtempSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, before, test } from "node:test";

import {
    Desktop,
    difference,
    openPhone,
    project,
    screenshot,
    sleep,
    startBrowser,
    tap,
    touch,
    waitForScreen,
} from "./phone.mjs";

// Mean grey difference, out of 255, that two renderings of one state stay within. The quit dialog over the title
// differs from the title alone by several times as much.
const samePicture = 4;
const settle = 1000; // ms
const desktops = [];
const shots = mkdtempSync(path.join(tmpdir(), "mirthwick-phone-"));
let browser;
let address;
let server;

before(async () => ({ browser, address, server } = await startBrowser()));
after(async () => {
    for (const desktop of desktops) desktop.close();
    await browser?.close();
    server?.close();
});

function startDesktop(options) {
    const desktop = new Desktop(options);
    desktops.push(desktop);
    return desktop;
}

// Brings both games to the title, and returns the phone.
async function atTitle(desktop) {
    const phone = await openPhone(browser, address);
    await Promise.all([waitForScreen(phone.page, "playPage"), desktop.waitForScreen("playPage")]);
    return phone;
}

async function press(phone, desktop, name) {
    const point = await desktop.reach(name);
    await desktop.ask(`press ${name}`);
    await tap(phone, point);
}

async function assertLooksAlike(phone, desktop, what) {
    // Long enough for a dialog to fade; the phone's clock runs at least as far as the desktop's.
    await sleep(settle);
    await desktop.ask(`wait ${settle}`);
    const seen = await screenshot(phone.page, path.join(shots, `${what}.png`));
    const meant = await desktop.shot();
    const apart = difference(seen, meant);
    assert.ok(apart < samePicture, `${what}: the phone's picture is ${apart.toFixed(1)} apart from the desktop's`);
    return apart;
}

test("the title shows within the byte budget, and looks as on the desktop", async () => {
    const desktop = startDesktop();
    const phone = await atTitle(desktop);
    const { bytes, whole, shownAt, firstFrameAt } = await phone.page.evaluate(() => {
        const entries = [...performance.getEntriesByType("navigation"), ...performance.getEntriesByType("resource")];
        const shownAt = mirthwickPage.figures.titleShownAt;
        const before = entries.filter((entry) => entry.responseEnd <= shownAt);
        const { firstFrameAt } = mirthwickPage.figures;
        const sum = (size) => before.reduce((total, entry) => total + entry[size], 0);
        return { bytes: sum("encodedBodySize"), whole: sum("decodedBodySize"), shownAt, firstFrameAt };
    });
    console.log(`figure: ${(bytes / 1048576).toFixed(2)} MiB fetched before the title, ${(whole / 1048576).toFixed(2)} MiB uncompressed`);
    console.log(`figure: ${Math.round(firstFrameAt)} ms from navigation to the first picture (the loading screen)`);
    console.log(`figure: ${Math.round(shownAt)} ms from navigation to the title`);
    assert.ok(bytes < 8 << 20, `${bytes} bytes before the title`);
    await assertLooksAlike(phone, desktop, "title");
    await phone.context.close();
});

test("the back key opens the quit dialog: No closes it, Yes leaves a card that a touch restarts", async () => {
    const desktop = startDesktop();
    const phone = await atTitle(desktop);
    const title = await assertLooksAlike(phone, desktop, "before-back");

    await phone.page.evaluate(() => history.back());
    await desktop.ask("back");
    await assertLooksAlike(phone, desktop, "quit-dialog");
    await press(phone, desktop, "no_btn");
    await assertLooksAlike(phone, desktop, "after-no");
    assert.ok(title < samePicture);
    assert.equal(await phone.page.evaluate(() => document.body.dataset.screen), "playPage");

    await phone.page.evaluate(() => history.back());
    await desktop.ask("back");
    await sleep(settle);
    await desktop.ask(`wait ${settle}`);
    await press(phone, desktop, "yes_btn");
    await waitForScreen(phone.page, "goodbye");
    await phone.page.touchscreen.tap(400, 180);
    await waitForScreen(phone.page, "playPage");
    await phone.context.close();
});

// The loudest sample that the game last handed to the browser's audio; 0 once the sound has stopped.
const loudness = (page) =>
    page.evaluate(() => {
        const buffer = Module.SDL2?.audio?.currentOutputBuffer;
        return buffer ? Math.max(...buffer.getChannelData(0).map(Math.abs)) : 0;
    });

async function setShown(page, shown) {
    await page.evaluate((visible) => {
        Object.defineProperty(document, "visibilityState", { value: visible ? "visible" : "hidden", configurable: true });
        document.dispatchEvent(new Event("visibilitychange"));
    }, shown);
    await sleep(500);
}

test("a hidden page stops the music, and a shown one starts it again unless it is muted", async () => {
    const desktop = startDesktop();
    const phone = await atTitle(desktop);
    await sleep(500);
    assert.ok((await loudness(phone.page)) > 0.01, "no music on the title");
    await setShown(phone.page, false);
    assert.equal(await loudness(phone.page), 0);
    await setShown(phone.page, true);
    assert.ok((await loudness(phone.page)) > 0.01, "no music once shown again");

    await press(phone, desktop, "sound1");
    await setShown(phone.page, false);
    await setShown(phone.page, true);
    assert.equal(await loudness(phone.page), 0);
    await phone.context.close();
});

// The walkthrough as the desktop plays it: touches at points of the stage, and the time between them.
function walkthroughScript() {
    const script = execFileSync(path.join(project, "build/walk"), ["15"], { encoding: "utf8" });
    return script.trim().split("\n");
}

async function replay(phone, desktop, line) {
    const [command, ...rest] = line.split(" ");
    if (command === "press") return press(phone, desktop, rest.join(" "));
    await desktop.ask(line);
    const [x, y] = rest.map(Number);
    if (command === "wait") return sleep(x);
    if (command === "tap") return tap(phone, [x, y]);
    return touch(phone, command, x, y);
}

async function toLevelSelect(phone, desktop) {
    await press(phone, desktop, "play_btn");
    await Promise.all([waitForScreen(phone.page, "levelpage"), desktop.waitForScreen("levelpage")]);
    await sleep(500);
    await desktop.ask("wait 500");
}

test("level 15 is fetched, played to its end by touches, and its score outlives a reload", async () => {
    const desktop = startDesktop();
    const phone = await atTitle(desktop);
    await toLevelSelect(phone, desktop);
    await press(phone, desktop, "levl15");
    await waitForScreen(phone.page, "addlevel", { level: "running" });
    await desktop.waitForScreen("addlevel");
    for (let waited = 0; (await desktop.ask("look")).view === ""; waited += 100) {
        assert.ok(waited < 30_000, "the desktop never started level 15");
        await desktop.ask("wait 100");
    }
    await assertLooksAlike(phone, desktop, "level15");

    await phone.page.evaluate(() => (mirthwickPage.figures.frames.length = 0));
    for (const line of walkthroughScript()) await replay(phone, desktop, line);
    await waitForScreen(phone.page, "escapepage");
    const frames = await phone.page.evaluate(() => mirthwickPage.figures.frames);
    for (const [what, kept] of [
        ["frame of a slide or animation", frames.filter((frame) => frame.moving)],
        ["painted frame", frames],
    ]) {
        const times = kept.map((frame) => frame.milliseconds).sort((a, b) => a - b);
        const p99 = times[Math.min(times.length - 1, Math.floor(times.length * 0.99))];
        console.log(`figure: ${what} in level 15, p99: ${p99?.toFixed(1)} ms (worst ${times.at(-1)?.toFixed(1)}, of ${times.length})`);
    }

    const stored = () => phone.page.evaluate(() => Module.FS.readFile("/store/Tovrinal.toml", { encoding: "utf8" }));
    const score = (await stored()).match(/gameScore15\s*=\s*(\d+)/)?.[1];
    assert.ok(score, `no score for level 15 in: ${await stored()}`);
    await phone.page.reload();
    const again = startDesktop({ home: desktop.home });
    await Promise.all([waitForScreen(phone.page, "playPage"), again.waitForScreen("playPage")]);
    assert.match(await stored(), new RegExp(`gameScore15\\s*=\\s*${score}\\b`));

    // Level 15's end has opened the others. A built-in level's art is fetched only when it is chosen.
    const fetched = () =>
        phone.page.evaluate(() => performance.getEntriesByType("resource").filter((entry) => entry.name.endsWith(".scene")).map((entry) => entry.name.split("/").pop()).sort());
    await toLevelSelect(phone, again);
    await press(phone, again, "nextlevel");
    await sleep(settle);
    await again.ask(`wait ${settle}`);
    assert.deepEqual(await fetched(), ["shell.scene"]);
    await press(phone, again, "levl14");
    await waitForScreen(phone.page, "addlevel", { level: "running" });
    assert.deepEqual(await fetched(), ["level14.scene", "shell.scene"]);
    await assertLooksAlike(phone, again, "level14");
    await phone.context.close();
});

// Each way in which the desktop refuses level 15 holds in the browser: the page serves these in place of the module
// and of the shipped settings' digest, and the level's page stays without a level.
const tinyModule = Buffer.from([0, 0x61, 0x73, 0x6d, 1, 0, 0, 0]); // a valid, empty WebAssembly module
const sha256 = (bytes) => createHash("sha256").update(bytes).digest("hex");
const refusals = [
    { why: "a failed download", status: 404, line: /^level 15 cannot be fetched: the server answered 404$/ },
    { why: "a wrong digest", change: (body) => (body[body.length - 1] ^= 0xff), line: /^level 15 is refused: its digest/ },
    { why: "no digest", digest: () => "", line: /^level 15 is refused: remote_level.digest is not set$/ },
    {
        why: "another version",
        body: tinyModule,
        digest: () => sha256(tinyModule),
        line: /^level 15 is refused: it was built for another version of the game$/,
    },
];

for (const { why, status, change, body, digest, line } of refusals) {
    test(`level 15 is refused for ${why}, and says so on the console`, async () => {
        const desktop = startDesktop();
        const phone = await openPhone(browser, address, async (page) => {
            await page.route("**/level15.wasm", async (route) => {
                if (status) return route.fulfill({ status });
                const response = await route.fetch();
                const served = body ?? (await response.body());
                change?.(served);
                await route.fulfill({ response, body: served });
            });
            if (!digest) return;
            await page.route("**/settings.toml", async (route) => {
                const response = await route.fetch();
                const text = (await response.text()).replace(/^digest = ".*"$/m, `digest = "${digest()}"`);
                await route.fulfill({ response, body: text });
            });
        });
        await Promise.all([waitForScreen(phone.page, "playPage"), desktop.waitForScreen("playPage")]);
        await toLevelSelect(phone, desktop);
        await press(phone, desktop, "levl15");
        await waitForScreen(phone.page, "addlevel");
        for (let waited = 0; !phone.lines.some((text) => text.startsWith("level 15 ")); waited += 100) {
            assert.ok(waited < 30_000, "level 15 was neither refused nor loaded");
            await sleep(100);
        }
        assert.ok(phone.lines.some((text) => line.test(text)), phone.lines.join("\n"));
        await sleep(500);
        assert.equal(await phone.page.evaluate(() => document.body.dataset.level), "none");
        await phone.context.close();
    });
}
