# Copies the help folder SOURCE into DESTINATION when it exists; a fresh
# copy each time, so that pages removed from the source go from the copy too.
get_filename_component(name ${SOURCE} NAME)
file(REMOVE_RECURSE ${DESTINATION}/${name})
if(EXISTS ${SOURCE})
    file(COPY ${SOURCE} DESTINATION ${DESTINATION})
endif()
