"""PostgreSQL's own parser (libpg_query, package libpg-query-dev) through ctypes.

check(sql) gives None when PostgreSQL's grammar accepts the text, else the
parser's message with the 1-based character position it reports.
"""
import ctypes
import ctypes.util


class _Error(ctypes.Structure):
    _fields_ = [('message', ctypes.c_char_p), ('funcname', ctypes.c_char_p), ('filename', ctypes.c_char_p),
                ('lineno', ctypes.c_int), ('cursorpos', ctypes.c_int), ('context', ctypes.c_char_p)]


class _ParseResult(ctypes.Structure):
    _fields_ = [('parse_tree', ctypes.c_void_p), ('stderr_buffer', ctypes.c_void_p),
                ('error', ctypes.POINTER(_Error))]


_lib = None


def _load():
    global _lib
    if _lib is None:
        name = ctypes.util.find_library('pg_query') or 'libpg_query.so'
        try:
            _lib = ctypes.CDLL(name)
        except OSError:
            raise SystemExit('libpg_query not found (Debian package libpg-query-dev)')
        _lib.pg_query_parse.restype = _ParseResult
        _lib.pg_query_parse.argtypes = [ctypes.c_char_p]
        _lib.pg_query_free_parse_result.argtypes = [_ParseResult]
    return _lib


def check(sql):
    lib = _load()
    res = lib.pg_query_parse(sql.encode('utf-8'))
    try:
        if res.error:
            e = res.error.contents
            return '%s (at character %d)' % (e.message.decode('utf-8', 'replace'), e.cursorpos)
        return None
    finally:
        lib.pg_query_free_parse_result(res)
