"""The product itself, build/confession.exe, read as a file: a 32-bit GUI executable that needs
only the system's DLLs and carries its version resource, manifest and icon. (Where the host cannot
run 32-bit code, the tests run the x86_64 build; this is what checks the i686 product.)"""
import os
import struct
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
PRODUCT = os.path.join(ROOT, "build", "confession.exe")
SYSTEM_DLLS = {"kernel32.dll", "user32.dll", "gdi32.dll", "gdiplus.dll", "ole32.dll", "winmm.dll", "msvcrt.dll",
               "comctl32.dll", "msimg32.dll", "shlwapi.dll", "advapi32.dll", "oleaut32.dll", "shell32.dll"}
RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 14, 16, 24


class PeFile:
    def __init__(self, path):
        with open(path, "rb") as f:
            self.data = f.read()
        pe = struct.unpack_from("<I", self.data, 0x3C)[0]
        assert self.data[pe:pe + 4] == b"PE\0\0"
        self.machine, sections, _, _, _, optional_size, self.characteristics = struct.unpack_from(
            "<HHIIIHH", self.data, pe + 4)
        optional = pe + 24
        self.magic = struct.unpack_from("<H", self.data, optional)[0]
        self.subsystem = struct.unpack_from("<H", self.data, optional + 68)[0]
        directories = optional + 96
        self.directories = [struct.unpack_from("<II", self.data, directories + 8 * i) for i in range(16)]
        table = optional + optional_size
        self.sections = [struct.unpack_from("<8sIIII", self.data, table + 40 * i) for i in range(sections)]

    def offset(self, rva):
        for _, vsize, vaddr, rsize, raw in self.sections:
            if vaddr <= rva < vaddr + max(vsize, rsize):
                return raw + rva - vaddr
        raise ValueError(f"rva {rva:#x} in no section")

    def cstring(self, rva):
        at = self.offset(rva)
        return self.data[at:self.data.index(b"\0", at)].decode("ascii")

    def imported_dlls(self):
        rva = self.directories[1][0]
        names = []
        while True:
            lookup, _, _, name, thunk = struct.unpack_from("<IIIII", self.data, self.offset(rva))
            if not (lookup or name or thunk):
                return names
            names.append(self.cstring(name).lower())
            rva += 20

    def resources(self):
        """{type: [data bytes, ...]} from the three-level resource directory."""
        base_rva = self.directories[2][0]
        base = self.offset(base_rva)

        def entries(at):
            named, ids = struct.unpack_from("<HH", self.data, at + 12)
            for i in range(named + ids):
                yield struct.unpack_from("<II", self.data, at + 16 + 8 * i)

        found = {}
        for kind, types in entries(base):
            for _, names in entries(base + (types & 0x7FFFFFFF)):
                for _, leaf in entries(base + (names & 0x7FFFFFFF)):
                    rva, size = struct.unpack_from("<II", self.data, base + leaf)[:2]
                    found.setdefault(kind, []).append(self.data[self.offset(rva):self.offset(rva) + size])
        return found


class ProductTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.pe = PeFile(PRODUCT)

    def test_is_a_32_bit_gui_executable(self):
        self.assertEqual(self.pe.machine, 0x14C)  # i386
        self.assertEqual(self.pe.magic, 0x10B)  # PE32
        self.assertEqual(self.pe.subsystem, 2)  # Windows GUI
        self.assertTrue(self.pe.characteristics & 0x0002)  # executable image

    def test_needs_only_system_dlls(self):
        dlls = set(self.pe.imported_dlls())
        self.assertTrue(dlls)
        self.assertLessEqual(dlls, SYSTEM_DLLS, dlls - SYSTEM_DLLS)

    def test_carries_version_manifest_and_icon(self):
        res = self.pe.resources()
        version = res[RT_VERSION][0]
        for text in ("晴岚信笺工坊", "墨禾", "1.0.0.0", "CompanyName", "FileDescription", "ProductName", "Comments"):
            self.assertIn(text.encode("utf-16-le"), version, text)
        fixed = version.index(struct.pack("<I", 0xFEEF04BD))
        file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<IIII", version, fixed + 8)
        self.assertEqual((file_ms, file_ls, product_ms, product_ls), (0x10000, 0, 0x10000, 0))
        manifest = res[RT_MANIFEST][0].decode("utf-8")
        self.assertIn("Microsoft.Windows.Common-Controls", manifest)
        self.assertIn('version="6.0.0.0"', manifest)
        self.assertIn(RT_GROUP_ICON, res)
        self.assertIn(RT_ICON, res)

    def test_carries_the_engine_as_a_byte_set(self):
        # A byte set: the words 1 and the length, then a DLL image.
        at = self.pe.data.find(b"MZ", 1024)
        found = False
        while at != -1 and not found:
            one, length = struct.unpack_from("<II", self.pe.data, at - 8)
            if one == 1 and 1024 < length < len(self.pe.data):
                pe = struct.unpack_from("<I", self.pe.data, at + 0x3C)[0]
                if pe < length and self.pe.data[at + pe:at + pe + 4] == b"PE\0\0":
                    characteristics = struct.unpack_from("<H", self.pe.data, at + pe + 22)[0]
                    found = bool(characteristics & 0x2000)  # a DLL
            at = self.pe.data.find(b"MZ", at + 2)
        self.assertTrue(found, "no embedded DLL image behind a byte-set header")


if __name__ == "__main__":
    unittest.main()
