// The engine DLL carries its own static C++ run time; these definitions keep the parts it never
// needs out of the image. A standard container that fails reports it as an allocation failure,
// which the theme reader catches like any other; and a terminate ends the process without the
// run time's verbose handler, whose name demangler alone is tens of kilobytes.
#include <cstdlib>
#include <new>

namespace std {

void __throw_bad_alloc() { throw std::bad_alloc(); }
void __throw_length_error(const char*) { throw std::bad_alloc(); }
void __throw_logic_error(const char*) { throw std::bad_alloc(); }
void __throw_bad_array_new_length() { throw std::bad_alloc(); }
void __throw_bad_function_call() { throw std::bad_alloc(); }
void __throw_out_of_range_fmt(const char*, ...) { throw std::bad_alloc(); }

}  // namespace std

namespace __gnu_cxx {

void __verbose_terminate_handler() { std::abort(); }

}  // namespace __gnu_cxx
