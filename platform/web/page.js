// The page's half of the game's platform in a browser (platform/web/page.h is the game's): it fills the data folder
// and the progress store before the game starts, and then serves the game's requests from the page.
"use strict";

const mirthwickPage = (() => {
    const dataFolder = "/data";
    const storeFolder = "/store";
    // The first screen needs only these. Each level's art is fetched when the level is chosen, and the house ads'
    // when the settings switch them on.
    const firstFiles = ["settings.toml", "shell.scene", "music.ogg"];
    const standardGravity = 9.80665;

    const canvas = document.getElementById("canvas");
    const loading = document.getElementById("loading");
    const loadingFill = loading.querySelector(".fill");
    const goodbye = document.getElementById("goodbye");

    let backPresses = 0;
    const fetching = new Set();
    let arrivals = 0;
    let tilt = 0;
    let fileSystem = null;
    let storing = false;
    let storeAgain = false;
    const downloads = new Map();
    let nextDownload = 1;

    // The figures that the browser tests read.
    const figures = { firstFrameAt: null, titleShownAt: null, frames: [] };

    // -- Before the game starts

    function showProgress(fraction) {
        loadingFill.style.width = `${Math.round(fraction * 100)}%`;
    }

    async function fetchWhole(url, onBytes) {
        const response = await fetch(url);
        if (!response.ok) throw new Error(`${url}: the server answered ${response.status}`);
        return fetchBody(response, (count) => {
            onBytes(count);
            return true;
        });
    }

    function prepare(Module) {
        const FS = Module.FS;
        fileSystem = FS;
        FS.mkdir(dataFolder);
        FS.mkdir(storeFolder);

        // The store lives in the browser's own database, copied into memory now and back after each change.
        FS.mount(FS.filesystems.IDBFS, {}, storeFolder);
        Module.addRunDependency("store");
        FS.syncfs(true, (error) => {
            if (error) console.log(`mirthwick: the stored progress cannot be read (${error}); it counts as empty`);
            Module.removeRunDependency("store");
        });
        navigator.storage?.persist?.().catch(() => {});

        const expected = 4 << 20; // about what the first files weigh, for the bar
        let arrived = 0;
        for (const name of firstFiles) {
            Module.addRunDependency(name);
            fetchWhole(`data/${name}`, (count) => showProgress(Math.min((arrived += count) / expected, 1)))
                .then((bytes) => {
                    FS.writeFile(`${dataFolder}/${name}`, bytes);
                    Module.removeRunDependency(name);
                })
                .catch((error) => sayGoodbye(String(error.message || error)));
        }
    }

    // -- The game's requests

    // A scene, fetched when it is first wanted. The card takes the touches until it has arrived.
    function fetchBeside(file) {
        if (fetching.has(file)) return;
        fetching.add(file);
        loading.classList.add("over");
        showProgress(0);
        loading.hidden = false;
        fetch(file.replace(/^\//, ""))
            .then(async (response) => {
                if (!response.ok) throw new Error(`the server answered ${response.status}`);
                const expected = Number(response.headers.get("Content-Length")) || 0;
                let arrived = 0;
                const bytes = await fetchBody(response, (count) => {
                    if (expected) showProgress((arrived += count) / expected);
                    return true;
                });
                fileSystem.writeFile(file, bytes);
                arrivals += 1;
            })
            .catch((error) => console.log(`mirthwick: cannot fetch ${file}: ${error.message || error}`))
            .finally(() => {
                fetching.delete(file);
                if (fetching.size === 0) loading.hidden = true;
            });
    }

    // One copy at a time; a change made meanwhile is copied when it ends. Each copy is one transaction of the
    // browser's database, so a tab closed during it leaves the last whole copy.
    function persistStore() {
        if (storing) {
            storeAgain = true;
            return;
        }
        storing = true;
        fileSystem.syncfs(false, (error) => {
            if (error) console.log(`mirthwick: cannot store the progress: ${error}`);
            storing = false;
            if (storeAgain) {
                storeAgain = false;
                persistStore();
            }
        });
    }

    function startDownload(url, mostBytes, stallSeconds, longestSeconds) {
        const id = nextDownload++;
        const download = { state: 0, bytes: null, failure: "", heard: performance.now(), abort: new AbortController() };
        downloads.set(id, download);
        const fail = (why) => {
            if (download.state !== 0) return;
            download.state = 2;
            download.failure = why;
            download.abort.abort();
        };
        const tooLarge = `it is larger than ${Math.floor(mostBytes / 1048576)} MiB`;
        const started = performance.now();
        const watch = setInterval(() => {
            if (download.state !== 0) return clearInterval(watch);
            const now = performance.now();
            if (now - download.heard > stallSeconds * 1000) fail(`it stalled for ${stallSeconds} s`);
            if (now - started > longestSeconds * 1000) fail(`it took longer than ${longestSeconds} s`);
        }, 250);

        (async () => {
            const response = await fetch(url, { signal: download.abort.signal, cache: "no-store" });
            if (!response.ok) return fail(`the server answered ${response.status}`);
            if (Number(response.headers.get("Content-Length")) > mostBytes) return fail(tooLarge);
            download.heard = performance.now();
            let size = 0;
            const bytes = await fetchBody(response, (count) => {
                download.heard = performance.now();
                size += count;
                if (size > mostBytes) fail(tooLarge);
                return download.state === 0;
            });
            if (download.state === 0) {
                download.bytes = bytes;
                download.state = 1;
            }
        })().catch((error) => fail(String(error.message || error)));
        return id;
    }

    // Reads a response's body for as long as `more` says so.
    async function fetchBody(response, more) {
        const reader = response.body.getReader();
        const parts = [];
        let size = 0;
        for (;;) {
            const { done, value } = await reader.read();
            if (done) break;
            parts.push(value);
            size += value.length;
            if (!more(value.length)) {
                reader.cancel();
                return null;
            }
        }
        const bytes = new Uint8Array(size);
        let at = 0;
        for (const part of parts) {
            bytes.set(part, at);
            at += part.length;
        }
        return bytes;
    }

    function showScreen(label, level) {
        document.body.dataset.screen = label;
        document.body.dataset.level = level ? "running" : "none";
        if (label === "playPage" && figures.titleShownAt === null) figures.titleShownAt = performance.now();
        if (label !== "" && fetching.size === 0) loading.hidden = true;
    }

    function sayGoodbye(why) {
        // A page cannot close itself: it leaves the game, and a touch starts it again.
        canvas.hidden = true;
        loading.hidden = true;
        goodbye.querySelector(".why").textContent = why;
        goodbye.hidden = false;
        document.body.dataset.screen = "goodbye";
        goodbye.addEventListener("pointerdown", () => location.reload(), { once: true });
    }

    // -- What the page tells the game

    // As the accelerometer reads on the desktop: in g, positive when the right of the picture is lower.
    window.addEventListener("devicemotion", (event) => {
        const gravity = event.accelerationIncludingGravity;
        if (!gravity || gravity.x === null || gravity.y === null) return;
        const across = gravity.x / standardGravity;
        const along = gravity.y / standardGravity;
        const angle = screen.orientation ? screen.orientation.angle : Number(window.orientation) || 0;
        tilt = { 90: along, 270: -along, [-90]: -along, 180: across }[angle] ?? -across;
    });

    // The back gesture leaves this entry of the history, and lands on a new one that takes its place.
    history.pushState({ mirthwick: true }, "");
    window.addEventListener("popstate", () => {
        backPresses += 1;
        history.pushState({ mirthwick: true }, "");
    });

    // What a browser lets a page do only after a touch: full screen, the screen kept awake, the motion sensor, sound.
    let wakeLock = null;
    const keepAwake = () => {
        if (document.visibilityState === "visible" && navigator.wakeLock && !wakeLock) {
            navigator.wakeLock
                .request("screen")
                .then((lock) => {
                    wakeLock = lock;
                    lock.addEventListener("release", () => (wakeLock = null));
                })
                .catch(() => {});
        }
    };
    window.addEventListener(
        "pointerdown",
        () => {
            document.documentElement.requestFullscreen?.({ navigationUI: "hide" }).catch(() => {});
            screen.orientation?.lock?.("landscape").catch(() => {});
            if (typeof DeviceMotionEvent !== "undefined" && DeviceMotionEvent.requestPermission) {
                DeviceMotionEvent.requestPermission().catch(() => {});
            }
            keepAwake();
            document.addEventListener("visibilitychange", keepAwake);
        },
        { once: true, capture: true },
    );
    window.addEventListener("pointerdown", () => Module.SDL2?.audioContext?.resume?.(), { capture: true });

    return {
        prepare,
        tilt: () => tilt,
        takeBackPresses: () => {
            const presses = backPresses;
            backPresses = 0;
            return presses;
        },
        listenWhenShown: (listener) =>
            document.addEventListener("visibilitychange", () => listener(document.visibilityState === "visible")),
        takeArrival: () => {
            const arrived = arrivals > 0;
            arrivals = 0;
            return arrived ? 1 : 0;
        },
        showScreen,
        sayGoodbye,
        fetchBeside,
        persistStore,
        startDownload,
        downloadState: (id) => downloads.get(id)?.state ?? 2,
        downloadBytes: (id) => downloads.get(id).bytes,
        downloadFailure: (id) => downloads.get(id)?.failure ?? "it was given up",
        dropDownload: (id) => {
            downloads.get(id)?.abort.abort();
            downloads.delete(id);
        },
        recordFrame: (milliseconds, moving) => {
            figures.firstFrameAt ??= performance.now();
            figures.frames.push({ milliseconds, moving: Boolean(moving) });
        },
        figures,
    };
})();

var Module = {
    canvas: document.getElementById("canvas"),
    preRun: [() => mirthwickPage.prepare(Module)],
    print: (text) => console.log(text),
    printErr: (text) => console.log(text),
};
