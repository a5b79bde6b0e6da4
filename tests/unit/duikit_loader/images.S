// The test's DLLs as byte sets (the words 1 and the length, then the bytes), carried the way the
// program carries the kit's engine.
#if defined(__i386__)
#define SYMBOL(name) _##name
#else
#define SYMBOL(name) name
#endif

#define BYTE_SET(name, file)                          \
  .balign 8;                                          \
  .globl SYMBOL(name);                                \
  SYMBOL(name): .long 1, name##_end - name##_start;   \
  name##_start: .incbin file;                         \
  name##_end:

  .section .rdata, "dr"
BYTE_SET(kProbeImage, PROBE_IMAGE)
BYTE_SET(kRefuseCrtImage, REFUSE_CRT_IMAGE)
BYTE_SET(kRefuseImage, REFUSE_IMAGE)
#ifdef ZLIB_IMAGE
BYTE_SET(kZlibImage, ZLIB_IMAGE)
#endif
#ifdef WINE_SHLWAPI_IMAGE
BYTE_SET(kWineShlwapiImage, WINE_SHLWAPI_IMAGE)
#endif
