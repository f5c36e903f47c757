// The engine archive is made of the objects of its modules; an archive needs one source of its own.
