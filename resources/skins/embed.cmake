# Writes INPUT's bytes as `const uint8_t SYMBOL[]` into OUTPUT; the size must match skins.h.
file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n  " bytes "${bytes}")
file(WRITE ${OUTPUT} "// Embedded from ${INPUT}.\n#include \"resources/skins/skins.h\"\n\n"
     "alignas(4) const uint8_t ${SYMBOL}[] = {\n  ${bytes}\n};\n"
     "static_assert(sizeof(${SYMBOL}) == ${SYMBOL}Size, \"run make_skins.py: skins.h is out of date\");\n")
