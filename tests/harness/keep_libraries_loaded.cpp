// Under AddressSanitizer the test program never unloads a shared library. The display's GL driver
// goes when SDL closes its window, long before the leak check at exit: its globals then no longer
// count as roots, so what it still held shows up as leaks from "<unknown module>", which no
// suppression can name. The executable's symbol takes precedence over the C library's.
#if defined(__SANITIZE_ADDRESS__) && defined(__linux__)

extern "C" int dlclose(void*) { return 0; }

#endif
