// Serves a folder on this machine's loopback, as any static web server would serve the browser build.
//   node scripts/lib/serve.mjs FOLDER [PORT]
// Also imported by the browser tests, which serve on a port of the system's choosing.
import { createReadStream, promises as fs } from "node:fs";
import { createServer } from "node:http";
import path from "node:path";
import { pathToFileURL } from "node:url";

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
            response.writeHead(200, {
                "Content-Type": types[path.extname(file)] ?? "application/octet-stream",
                "Content-Length": size,
                "Cache-Control": "no-cache",
            });
            createReadStream(file).pipe(response);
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
