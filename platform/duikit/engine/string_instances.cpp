// The run time ships its string classes compiled as one object each, so that one member used pulls
// in every member. Instantiated here, each member lands in a section of its own and the linker keeps
// only those the engine calls. Built with exceptions, as the run time's are, so that a failed
// allocation inside them still unwinds to the theme reader's handler.
#include <string>

template class std::basic_string<char>;
template class std::basic_string<wchar_t>;
