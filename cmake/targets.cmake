# Gives `target` every source file below `folder`, with the project's language level and warnings.
function(storyrt_sources target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    target_sources(${target} PRIVATE ${sources})
    target_compile_features(${target} PUBLIC cxx_std_20)
    set_target_properties(${target} PROPERTIES CXX_EXTENSIONS OFF)
    if(STORYRT_STRICT)
        target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Werror)
    endif()
    # Records are filled with designated initializers that leave the rest to their defaults, also when an engine that
    # adds this tree builds with -Wextra. Last, since some compilers let a later -Wextra turn it on again.
    target_compile_options(${target} PRIVATE -Wno-missing-field-initializers)
endfunction()
