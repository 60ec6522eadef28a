// Serves the built page (build/web/page/) the way a host should: the files the
// build compressed ahead of time (name.br, name.gz) go out compressed, in the
// best encoding the browser accepts, with their Content-Encoding and the right
// type (application/wasm for the program, which the browser compiles as it
// arrives). Nothing outside the page's folder is served, whatever the address says.
//
//   node scripts/serve_page.mjs [FOLDER] [PORT] [HOST]   (scripts/web runs it)
//
// The tests and the benchmark import startPageServer to serve the page the same way.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.json': 'application/json',
  '.png': 'image/png',
};
// Preferred first: brotli is smaller than gzip for the same file.
const kEncodings = [{ name: 'br', suffix: '.br' }, { name: 'gzip', suffix: '.gz' }];

// The encodings the request accepts ("gzip, deflate, br", "br;q=0" refused).
function acceptedEncodings(header) {
  const accepted = new Set();
  for (const part of String(header || '').split(',')) {
    const [name, ...params] = part.trim().toLowerCase().split(';');
    const q = params.map((p) => p.trim()).find((p) => p.startsWith('q='));
    if (name && !(q && Number(q.slice(2)) === 0)) accepted.add(name);
  }
  return accepted;
}

// The file an address names inside `root` (a real path), or null: no "..", no
// hidden files, no folders, no link that leads out of the folder.
function fileFor(root, urlPath) {
  let name;
  try {
    name = decodeURIComponent(urlPath);
  } catch {
    return null;
  }
  if (name.includes('\0')) return null;
  if (name.endsWith('/')) name += 'index.html';
  const parts = name.split('/').filter((p) => p !== '');
  if (parts.some((p) => p === '..' || p.startsWith('.') || p.includes('\\'))) return null;
  const file = path.join(root, ...parts);
  try {
    const real = fs.realpathSync(file);
    if (path.relative(root, real).startsWith('..') || !fs.statSync(real).isFile()) return null;
    return real;
  } catch {
    return null;
  }
}

// The copy of `file` to send: a precompressed one the browser accepts, or the file itself.
function variantFor(file, acceptEncoding) {
  const accepted = acceptedEncodings(acceptEncoding);
  for (const e of kEncodings) {
    if (!accepted.has(e.name)) continue;
    try {
      const stat = fs.statSync(file + e.suffix);
      if (stat.isFile()) return { path: file + e.suffix, stat, encoding: e.name };
    } catch {}
  }
  return { path: file, stat: fs.statSync(file), encoding: null };
}

function handle(root, req, res) {
  if (req.method !== 'GET' && req.method !== 'HEAD') {
    res.writeHead(405, { Allow: 'GET, HEAD' }).end();
    return;
  }
  const file = fileFor(root, new URL(req.url, 'http://page').pathname);
  if (!file) {
    res.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' }).end('Not found\n');
    return;
  }
  const sent = variantFor(file, req.headers['accept-encoding']);
  const tag = '"' + sent.stat.size.toString(36) + '-' + Math.floor(sent.stat.mtimeMs).toString(36) +
              (sent.encoding ? '-' + sent.encoding : '') + '"';
  const headers = {
    'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream',
    // Always asked again (a 304 when unchanged), so a new build is seen at once;
    // the service worker keeps the copies an installed game starts from.
    'Cache-Control': 'no-cache',
    ETag: tag,
    Vary: 'Accept-Encoding',
    'X-Content-Type-Options': 'nosniff',
  };
  if (sent.encoding) headers['Content-Encoding'] = sent.encoding;
  if (req.headers['if-none-match'] === tag) {
    res.writeHead(304, headers).end();
    return;
  }
  headers['Content-Length'] = sent.stat.size;
  res.writeHead(200, headers);
  if (req.method === 'HEAD') {
    res.end();
    return;
  }
  fs.createReadStream(sent.path).on('error', () => res.destroy()).pipe(res);
}

// Starts serving `folder` on host:port (port 0 picks a free one); resolves to the
// listening server. `server.bytesSent()` counts every byte written to the browser so far.
export function startPageServer(folder, { port = 0, host = '127.0.0.1' } = {}) {
  const root = fs.realpathSync(folder);
  const sockets = new Set();
  let closedBytes = 0;
  const server = http.createServer((req, res) => {
    try {
      handle(root, req, res);
    } catch (e) {
      console.error('serve_page: ' + req.url + ': ' + e.message);
      if (!res.headersSent) res.writeHead(500).end();
      else res.destroy();
    }
  });
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => {
      closedBytes += socket.bytesWritten;
      sockets.delete(socket);
    });
  });
  server.bytesSent = () => [...sockets].reduce((sum, s) => sum + s.bytesWritten, closedBytes);
  // Stops at once, open connections included (a browser keeps them alive).
  server.stop = () => new Promise((resolve) => {
    server.close(() => resolve());
    for (const s of sockets) s.destroy();
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolve(server));
  });
}

if (process.argv[1] && fs.realpathSync(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const here = path.dirname(fileURLToPath(import.meta.url));
  const folder = process.argv[2] || path.join(here, '../build/web/page');
  const port = Number(process.argv[3] || process.env.PORT || 8080);
  const host = process.argv[4] || '127.0.0.1';
  if (!fs.existsSync(path.join(folder, 'index.html'))) {
    console.error('serve_page: no built page in ' + folder + ' (run scripts/web --build-only first)');
    process.exit(1);
  }
  startPageServer(folder, { port, host }).then(
    () => console.log('Bistro Rush is served on http://' + host + ':' + port + '/ (Ctrl-C stops it)'),
    (e) => {
      console.error('serve_page: cannot listen on ' + host + ':' + port + ': ' + e.message);
      process.exit(1);
    });
}
