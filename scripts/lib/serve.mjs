// Serves a folder on this machine's loopback, as any static web server would serve the browser build.
//   node scripts/lib/serve.mjs FOLDER [PORT]
// Also imported by the browser tests, which serve on a port of the system's choosing.
import { createReadStream, promises as fs } from "node:fs";
import { createServer } from "node:http";
import path from "node:path";
import { pipeline } from "node:stream";
import { pathToFileURL } from "node:url";
import { createGzip } from "node:zlib";

// As web servers do, the program and the page are compressed for a browser that takes it; pictures and music are
// compressed already.
const compressed = new Set([".html", ".js", ".wasm", ".toml"]);
const types = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".toml": "text/plain; charset=utf-8",
    ".ogg": "audio/ogg",
};

export function serve(folder, port = 0) {
    const root = path.resolve(folder);
    const server = createServer(async (request, response) => {
        const wanted = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
        let file = path.join(root, path.normalize(wanted));
        if (!file.startsWith(root)) return response.writeHead(403).end();
        try {
            if ((await fs.stat(file)).isDirectory()) file = path.join(file, "index.html");
            const { size } = await fs.stat(file);
            const type = path.extname(file);
            const headers = { "Content-Type": types[type] ?? "application/octet-stream", "Cache-Control": "no-cache" };
            if (compressed.has(type) && /\bgzip\b/.test(request.headers["accept-encoding"] ?? "")) {
                response.writeHead(200, { ...headers, "Content-Encoding": "gzip", Vary: "Accept-Encoding" });
                pipeline(createReadStream(file), createGzip(), response, () => {});
            } else {
                response.writeHead(200, { ...headers, "Content-Length": size });
                createReadStream(file).pipe(response);
            }
        } catch {
            response.writeHead(404).end();
        }
    });
    return new Promise((resolve) => server.listen(port, "127.0.0.1", () => resolve(server)));
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
    const [folder, port] = process.argv.slice(2);
    const server = await serve(folder, Number(port ?? 8625));
    console.log(`Mirthwick is at http://127.0.0.1:${server.address().port}/ (Ctrl-C stops it)`);
}
