// The built site served from 127.0.0.1 as a real server would: each file in its Brotli or gzip
// twin when the browser takes it (Chromium takes Brotli only over HTTPS, so gzip here), the
// types the browser needs, and validators, so a file the browser holds is answered "not
// modified". `plain` serves every file as it is, as a server that does not compress would.
import { createServer } from 'node:http';
import { readFileSync, statSync } from 'node:fs';
import { extname, join, normalize } from 'node:path';

const kTypes = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.svg': 'image/svg+xml', '.txt': 'text/plain; charset=utf-8',
  '.webmanifest': 'application/manifest+json', '.png': 'image/png',
};

// Serves `site` (a folder; `server.site = ...` serves another from then on). Returns the server
// and its address.
export async function serveSite(site, { plain = false } = {}) {
  const state = { site, requests: [] };
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    const file = normalize(join(state.site, path.endsWith('/') ? path + 'index.html' : path));
    if (!file.startsWith(state.site + '/') || !statSync(file, { throwIfNoEntry: false })?.isFile()) {
      response.writeHead(404).end();
      return;
    }
    const accepted = (request.headers['accept-encoding'] ?? '').split(',').map((part) => part.trim().split(';')[0]);
    let sent = file;
    let encoding = null;
    for (const [name, suffix] of plain ? [] : [['br', '.br'], ['gzip', '.gz']]) {
      if (accepted.includes(name) && statSync(file + suffix, { throwIfNoEntry: false })?.isFile()) {
        sent = file + suffix;
        encoding = name;
        break;
      }
    }
    const status = statSync(sent);
    const tag = `"${status.mtimeMs.toString(16)}-${status.size.toString(16)}${encoding ?? ''}"`;
    const headers = { 'Content-Type': kTypes[extname(file)] ?? 'application/octet-stream',
                      'Cache-Control': 'no-cache', ETag: tag, Vary: 'Accept-Encoding' };
    if (encoding)
      headers['Content-Encoding'] = encoding;
    state.requests.push(path);
    if (request.headers['if-none-match'] === tag) {
      response.writeHead(304, headers).end();
      return;
    }
    headers['Content-Length'] = status.size;
    response.writeHead(200, headers);
    response.end(readFileSync(sent));
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  return {
    address: `http://127.0.0.1:${server.address().port}/`,
    set site(folder) { state.site = folder; },
    get requests() { return state.requests; },
    close: () => new Promise((done) => server.close(done)),
  };
}
