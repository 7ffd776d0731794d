"""PNG bytes: the border note the game reads ("border" text chunk) and the header's size."""

import struct
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"


def chunks(data):
    """(type, payload) of every chunk; raises ValueError on a damaged file."""
    if not data.startswith(SIGNATURE):
        raise ValueError("not a PNG file")
    pos = len(SIGNATURE)
    while pos + 8 <= len(data):
        (length,) = struct.unpack(">I", data[pos : pos + 4])
        kind = data[pos + 4 : pos + 8]
        payload = data[pos + 8 : pos + 8 + length]
        if len(payload) != length:
            raise ValueError("truncated PNG chunk")
        yield kind, payload
        pos += 12 + length
        if kind == b"IEND":
            return


def size(data):
    for kind, payload in chunks(data):
        if kind == b"IHDR":
            return struct.unpack(">II", payload[:8])
    raise ValueError("PNG without header")


def border(data):
    for kind, payload in chunks(data):
        if kind == b"tEXt" and payload.startswith(b"border\0"):
            return tuple(int(v) for v in payload[7:].decode().split(","))
        if kind == b"IDAT":
            break
    return None


def with_border(data, values):
    """The PNG with a "border" text chunk (l,t,r,b) right after its header."""
    if not values:
        return data
    text = b"border\0" + ",".join(str(int(v)) for v in values).encode()
    chunk = struct.pack(">I", len(text)) + b"tEXt" + text
    chunk += struct.pack(">I", zlib.crc32(b"tEXt" + text) & 0xFFFFFFFF)
    head = len(SIGNATURE) + 8 + 13 + 4  # signature and the IHDR chunk
    return data[:head] + chunk + data[head:]
