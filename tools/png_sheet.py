#!/usr/bin/env python3
"""Tiles PNG screenshots into one sheet, shrunk by a whole factor: png_sheet.py OUT COLUMNS FACTOR IN... (standard library only)."""
import struct, sys, zlib

def read_png(path):
    data = open(path, 'rb').read()
    assert data[:8] == b'\x89PNG\r\n\x1a\n'
    pos, idat, w = 8, b'', 0
    while pos < len(data):
        n, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if kind == b'IHDR':
            w, h, depth, ctype, _, _, interlace = struct.unpack('>IIBBBBB', body)
            assert depth == 8 and interlace == 0 and ctype in (2, 6)
            ch = 3 if ctype == 2 else 4
        elif kind == b'IDAT':
            idat += body
        pos += 12 + n
    raw, stride = zlib.decompress(idat), w * ch
    rows, prev, i = [], bytearray(stride), 0
    for _ in range(h):
        f, line = raw[i], bytearray(raw[i + 1:i + 1 + stride]); i += 1 + stride
        for x in range(stride):
            a = line[x - ch] if x >= ch else 0
            b, c = prev[x], (prev[x - ch] if x >= ch else 0)
            if f == 1: line[x] = (line[x] + a) & 255
            elif f == 2: line[x] = (line[x] + b) & 255
            elif f == 3: line[x] = (line[x] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c; pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line[k] for k in range(stride) if k % ch < 3) if ch == 4 else bytes(line)); prev = line
    return w, h, rows

def shrink(img, f):
    w, h, rows = img
    if f == 1: return img
    out = []
    for y in range(0, h - f + 1, f):
        line = bytearray()
        for x in range(0, w - f + 1, f):
            for c in range(3):
                s = sum(rows[y + dy][(x + dx) * 3 + c] for dy in range(f) for dx in range(f))
                line.append(s // (f * f))
        out.append(bytes(line))
    return w // f, h // f, out

def write_png(path, w, h, rows):
    raw = b''.join(b'\x00' + r for r in rows)
    def chunk(k, b): return struct.pack('>I', len(b)) + k + b + struct.pack('>I', zlib.crc32(k + b) & 0xffffffff)
    open(path, 'wb').write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 2, 0, 0, 0)) +
                           chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))

# sheet.py OUT COLUMNS FACTOR IN...
out, cols, factor, files = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4:]
imgs = [shrink(read_png(f), factor) for f in files]
w, h = imgs[0][0], imgs[0][1]
gap = 4
rows_n = (len(imgs) + cols - 1) // cols
W, H = cols * w + (cols - 1) * gap, rows_n * h + (rows_n - 1) * gap
sheet = [bytearray(b'\x18' * (W * 3)) for _ in range(H)]
for i, (_, _, rows) in enumerate(imgs):
    ox, oy = (i % cols) * (w + gap), (i // cols) * (h + gap)
    for y in range(h): sheet[oy + y][ox * 3:(ox + w) * 3] = rows[y]
write_png(out, W, H, [bytes(r) for r in sheet])
