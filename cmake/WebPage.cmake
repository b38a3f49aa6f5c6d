# The game as a web page, for Emscripten builds: surge-keno.html with surge-keno.js, the
# WebAssembly and surge-keno.data (the asset folder, mounted at /assets beside the program).
set(surge_web ${PROJECT_SOURCE_DIR}/platform/web)
set_target_properties(surge-keno PROPERTIES SUFFIX ".html")
# The page's back gesture reaches the game through this.
target_sources(surge-keno PRIVATE ${PROJECT_SOURCE_DIR}/app/BrowserBack.cpp)
target_link_options(surge-keno PRIVATE
    -sALLOW_MEMORY_GROWTH=1
    -sEXIT_RUNTIME=0
    # Debian's emcc crashes minifying the page.
    -sMINIFY_HTML=0
    # SDL's audio resumes the browser's audio once the page is touched, with these JavaScript
    # helpers. Named in a file: their names begin with $, which the link step would mangle.
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${surge_web}/library-functions.json
    -lidbfs.js
    "SHELL:--js-library ${surge_web}/density.js"
    # Option pairs stay together: CMake would fold a repeated --pre-js into one.
    "SHELL:--shell-file ${surge_web}/shell.html"
    "SHELL:--pre-js ${surge_web}/storage.js"
    "SHELL:--pre-js ${surge_web}/rasters.js"
    "SHELL:--pre-js ${surge_web}/page.js"
    "SHELL:--pre-js ${surge_web}/back.js"
    "SHELL:--pre-js ${surge_web}/offline.js"
    "SHELL:--preload-file ${SURGE_KENO_ASSET_DIR}@/assets"
    # The game's own page is served beside the game's (scripts/build-web), not read by it.
    "SHELL:--exclude-file ${SURGE_KENO_ASSET_DIR}/page")
set_property(TARGET surge-keno APPEND PROPERTY LINK_DEPENDS
    ${surge_web}/shell.html ${surge_web}/storage.js ${surge_web}/rasters.js ${surge_web}/page.js
    ${surge_web}/back.js ${surge_web}/offline.js ${surge_web}/density.js
    ${surge_web}/library-functions.json
    # The data file is packed from the asset folder as the page is linked.
    ${SURGE_KENO_ASSET_STAMP})
