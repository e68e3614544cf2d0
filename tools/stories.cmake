# The builder of the gospel stories: scrivela-mkdata-stories.
