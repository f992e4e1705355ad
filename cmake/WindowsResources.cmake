# Windows: each program's version information and icon, as the file's properties and Explorer
# show them: a resource script per program (cmake/WindowsResources.rc.in), compiled by windres.
# The icon is the viewer's picture (app/IconTool.cpp), drawn under Wine at the sizes Windows
# shows and joined into one .ico by icotool (icoutils). A build without the viewer has no
# drawing tool: its programs carry the version information alone.
enable_language(RC)

# The version's parts, 0 for those that project() leaves out.
foreach(part IN ITEMS MINOR PATCH)
  set(STARFOLD_RC_${part} 0)
  if(PROJECT_VERSION_${part})
    set(STARFOLD_RC_${part} ${PROJECT_VERSION_${part}})
  endif()
endforeach()

set(starfold_icon)
if(TARGET starfold-icon)
  find_program(STARFOLD_ICOTOOL icotool REQUIRED)
  if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
    message(FATAL_ERROR "The program's icon is drawn under Wine, which was not found")
  endif()
  # Wine finds the DLLs that the drawing tool loads (Qt's and the MinGW runtime's) on WINEPATH.
  set(dll_dirs $<TARGET_FILE_DIR:Qt6::Core>)
  foreach(runtime IN ITEMS libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
      OUTPUT_VARIABLE runtime_path OUTPUT_STRIP_TRAILING_WHITESPACE)
    get_filename_component(runtime_dir ${runtime_path} DIRECTORY)
    list(APPEND dll_dirs ${runtime_dir})
  endforeach()
  list(TRANSFORM dll_dirs PREPEND "Z:")
  list(JOIN dll_dirs "$<SEMICOLON>" wine_path)

  set(icon_dir ${PROJECT_BINARY_DIR}/generated/icon)
  set(starfold_icon ${PROJECT_BINARY_DIR}/generated/starfold.ico)
  set(draw)
  set(pictures)
  # The small sizes as bitmaps; 256 as PNG inside the .ico, as Windows keeps it.
  foreach(size IN ITEMS 16 20 24 32 40 48 64 256)
    list(APPEND draw COMMAND ${CMAKE_COMMAND} -E env "WINEPATH=${wine_path}"
      ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:starfold-icon> ${icon_dir}/${size}.png
      ${size})
    if(size EQUAL 256)
      list(APPEND pictures --raw=${icon_dir}/${size}.png)
    else()
      list(APPEND pictures ${icon_dir}/${size}.png)
    endif()
  endforeach()
  add_custom_command(OUTPUT ${starfold_icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_dir}
    ${draw}
    COMMAND ${STARFOLD_ICOTOOL} --create --output=${starfold_icon} ${pictures}
    DEPENDS starfold-icon
    VERBATIM)
  add_custom_target(starfold_windows_icon DEPENDS ${starfold_icon})
endif()

# Gives TARGET its resources: DESCRIPTION as the file's description, the version, the icon.
function(starfold_windows_resources target description)
  set(STARFOLD_RC_NAME ${target})
  set(STARFOLD_RC_FILE ${target}.exe)
  set(STARFOLD_RC_DESCRIPTION ${description})
  set(STARFOLD_RC_ICON)
  set(script ${PROJECT_BINARY_DIR}/generated/${target}.rc)
  if(starfold_icon)
    # The first icon of a program is the one Explorer and the taskbar show.
    set(STARFOLD_RC_ICON "1 ICON \"${starfold_icon}\"")
  endif()
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/WindowsResources.rc.in ${script} @ONLY)
  target_sources(${target} PRIVATE ${script})
  if(starfold_icon)
    add_dependencies(${target} starfold_windows_icon)
    set_source_files_properties(${script} TARGET_DIRECTORY ${target}
      PROPERTIES OBJECT_DEPENDS ${starfold_icon})
  endif()
endfunction()

starfold_windows_resources(starfold-report "Starfold report companion")
if(TARGET starfold)
  starfold_windows_resources(starfold "Starfold turn report viewer")
endif()
