# `cmake --install` (any prefix, and DESTDIR): the programs in bin/, their data in
# share/hm3300d/, where the programs look for it beside share/ (src/places/program_files.h).
# The desktop files install from desktop/. The udev rules for programming cables go where
# udev reads the rules of packages: lib/udev/rules.d under /usr or /usr/local; under any other
# prefix they wait there to be copied to /etc/udev/rules.d (see the README).
install(TARGETS hm3300d hm3300d-cli hm3300d-vradio RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${HM3300_LANGUAGE_PACKS} ${HM3300_USER_GUIDE}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/hm3300d)
install(FILES samples/sample.p46 samples/sample.img
        DESTINATION ${CMAKE_INSTALL_DATADIR}/hm3300d/samples)
set(HM3300_UDEV_RULES_DIR lib/udev/rules.d CACHE STRING
    "Where the udev rules for programming cables are installed, below the prefix")
install(FILES desktop/60-hm3300d-cables.rules DESTINATION ${HM3300_UDEV_RULES_DIR})
