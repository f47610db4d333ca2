"""Measures SVG pieces with the SVG library the app draws with, so every piece's declared
bounds are exactly its ink box (the renderer stretches the ink box onto the bounds)."""
import ctypes


class _Rect(ctypes.Structure):
    _fields_ = [("x", ctypes.c_double), ("y", ctypes.c_double), ("width", ctypes.c_double), ("height", ctypes.c_double)]


_lib = None


def _load():
    global _lib
    if _lib is None:
        _lib = ctypes.CDLL("librsvg-2.so.2")
        _lib.rsvg_handle_new_from_file.restype = ctypes.c_void_p
        _lib.rsvg_handle_new_from_file.argtypes = [ctypes.c_char_p, ctypes.c_void_p]
        _lib.rsvg_handle_get_geometry_for_layer.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_void_p,
                                                            ctypes.c_void_p, ctypes.c_void_p, ctypes.c_void_p]
    return _lib


def measure(svg_path, ids, doc_w, doc_h):
    lib = _load()
    h = lib.rsvg_handle_new_from_file(svg_path.encode(), None)
    if not h:
        raise RuntimeError(f"{svg_path}: the SVG library cannot read it")
    out = {}
    for pid in ids:
        vp, ink, log = _Rect(0, 0, doc_w, doc_h), _Rect(), _Rect()
        ok = lib.rsvg_handle_get_geometry_for_layer(ctypes.c_void_p(h), ("#" + pid).encode(), ctypes.byref(vp),
                                                    ctypes.byref(ink), ctypes.byref(log), None)
        if not ok:
            raise RuntimeError(f"{svg_path}: cannot measure '{pid}'")
        out[pid] = (round(ink.x, 2), round(ink.y, 2), round(ink.width, 2), round(ink.height, 2))
    return out
