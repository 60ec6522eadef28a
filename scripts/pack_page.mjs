// The last step of the web build (cmake/Web.cmake runs it): in the page's folder,
// writes index.html with the program's size for the progress bar, sw.js with this
// build's name (a hash of every file it serves) and file list, and beside each
// file that compresses a .br and a .gz copy for scripts/serve_page.mjs to send.
//
//   node scripts/pack_page.mjs SOURCE_FOLDER PAGE_FOLDER   (web/ and build/web/page/)
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

const [source, page] = process.argv.slice(2);
if (!source || !page) {
  console.error('usage: node scripts/pack_page.mjs SOURCE_FOLDER PAGE_FOLDER');
  process.exit(2);
}

// What the service worker keeps; './' is the page as its address names it.
const kKept = ['index.html', 'page.js', 'bistro.js', 'bistro.wasm', 'manifest.webmanifest', 'icon-192.png',
               'icon-512.png'];
// What is worth compressing (the icons are compressed already).
const kCompressed = ['index.html', 'page.js', 'bistro.js', 'bistro.wasm', 'manifest.webmanifest', 'sw.js'];

function read(folder, name) {
  const file = path.join(folder, name);
  try {
    return fs.readFileSync(file);
  } catch (e) {
    throw new Error('pack_page: cannot read ' + file + ': ' + e.message);
  }
}

// Written whole or not at all, so a server never sends half a file.
function write(name, bytes) {
  const file = path.join(page, name);
  fs.writeFileSync(file + '.part', bytes);
  fs.renameSync(file + '.part', file);
}

function fill(template, name, values) {
  let text = template;
  for (const [key, value] of Object.entries(values)) {
    if (!text.includes(key)) throw new Error('pack_page: ' + name + ' has no ' + key + ' to fill in');
    text = text.split(key).join(value);
  }
  return text;
}

const wasmBytes = fs.statSync(path.join(page, 'bistro.wasm')).size;
write('index.html', fill(read(source, 'index.html').toString(), 'web/index.html',
                         { 'data-wasm-bytes="0"': 'data-wasm-bytes="' + wasmBytes + '"' }));

const hash = crypto.createHash('sha256');
for (const name of kKept) hash.update(name + '\0').update(read(page, name));
const build = hash.digest('hex').slice(0, 16);
write('sw.js', fill(read(source, 'sw.js').toString(), 'web/sw.js',
                    { '@BUILD@': build, '@FILES@': JSON.stringify(['./'].concat(kKept)) }));
write('build.txt', build + '\n');

for (const name of kCompressed) {
  const bytes = read(page, name);
  write(name + '.gz', zlib.gzipSync(bytes, { level: 9 }));
  write(name + '.br', zlib.brotliCompressSync(bytes, {
    params: {
      [zlib.constants.BROTLI_PARAM_QUALITY]: zlib.constants.BROTLI_MAX_QUALITY,
      [zlib.constants.BROTLI_PARAM_LGWIN]: 24,
      [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length,
    },
  }));
}
