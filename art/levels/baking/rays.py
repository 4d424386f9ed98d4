"""Batches of rays against a triangle soup, through the Embree library that Blender brings along."""

import ctypes
from concurrent.futures import ThreadPoolExecutor

import numpy as np

THREADS = 4

_embree = ctypes.CDLL("libembree3.so.3")
_pointer, _uint, _size = ctypes.c_void_p, ctypes.c_uint, ctypes.c_size_t
for _name, _result, _arguments in [
    ("rtcNewDevice", _pointer, [ctypes.c_char_p]),
    ("rtcNewScene", _pointer, [_pointer]),
    ("rtcNewGeometry", _pointer, [_pointer, _uint]),
    ("rtcSetNewGeometryBuffer", _pointer, [_pointer, _uint, _uint, _uint, _size, _size]),
    ("rtcCommitGeometry", None, [_pointer]),
    ("rtcAttachGeometry", _uint, [_pointer, _pointer]),
    ("rtcCommitScene", None, [_pointer]),
    ("rtcIntersect1M", None, [_pointer, _pointer, _pointer, _uint, _size]),
    ("rtcOccluded1M", None, [_pointer, _pointer, _pointer, _uint, _size]),
]:
    getattr(_embree, _name).restype = _result
    getattr(_embree, _name).argtypes = _arguments
_device = _embree.rtcNewDevice(b"threads=1")

# Values of Embree's enumerations, and the columns of its 20-word ray-and-hit record.
_TRIANGLES, _INDEX_BUFFER, _VERTEX_BUFFER, _UINT3, _FLOAT3 = 0, 0, 1, 0x5003, 0x9003
_ORIGIN, _DIRECTION, _FAR, _MASK, _UV, _PRIMITIVE, _GEOMETRY = slice(0, 3), slice(4, 7), 8, 9, slice(15, 17), 17, 18


class Tracer:
    def __init__(self, triangles):
        """`triangles` has the shape (count, 3, 3)."""
        corners = np.ascontiguousarray(triangles, np.float32).reshape(-1, 3)
        indices = np.arange(len(corners), dtype=np.uint32).reshape(-1, 3)
        geometry = _embree.rtcNewGeometry(_device, _TRIANGLES)
        for kind, layout, data in [(_VERTEX_BUFFER, _FLOAT3, corners), (_INDEX_BUFFER, _UINT3, indices)]:
            buffer = _embree.rtcSetNewGeometryBuffer(geometry, kind, 0, layout, 12, len(data))
            ctypes.memmove(buffer, data.ctypes.data, data.nbytes)
        _embree.rtcCommitGeometry(geometry)
        self._scene = _embree.rtcNewScene(_device)
        _embree.rtcAttachGeometry(self._scene, geometry)
        _embree.rtcCommitScene(self._scene)

    def hit(self, origins, directions):
        """The triangle that each ray meets (-1 for none) and the weights of its three corners there."""
        records = self._cast(_embree.rtcIntersect1M, origins, directions, np.inf)
        uv = records[:, _UV]
        return records.view(np.int32)[:, _PRIMITIVE].copy(), np.column_stack([1 - uv[:, 0] - uv[:, 1], uv])

    def clear(self, origins, directions, distances):
        """Whether each ray travels its whole distance."""
        return self._cast(_embree.rtcOccluded1M, origins, directions, distances)[:, _FAR] >= 0

    def _cast(self, function, origins, directions, distances):
        records = np.zeros((len(directions), 20), np.float32)
        records[:, _ORIGIN], records[:, _DIRECTION], records[:, _FAR] = origins, directions, distances
        words = records.view(np.int32)
        words[:, _MASK] = words[:, _PRIMITIVE] = words[:, _GEOMETRY] = -1
        context = np.zeros(16, np.int32)
        function(self._scene, context.ctypes.data, records.ctypes.data, len(records), records.strides[0])
        return records


def in_batches(count, size, work):
    """Calls `work(slice)` over range(count) on a few threads and joins the arrays that it returns."""
    with ThreadPoolExecutor(THREADS) as pool:
        return np.concatenate(list(pool.map(work, [slice(i, min(i + size, count)) for i in range(0, count, size)])))


def unit(vectors):
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)


def dot(a, b):
    return np.einsum("...i,...i->...", a, b)


def blend(corners, weights):
    """Interpolates values given at the three corners of triangles."""
    return np.einsum("nk,nkc->nc", weights, corners)
